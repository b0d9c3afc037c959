#include "HublinkTest.h"
#include "common/HostObject.h"
#include "hublink/Reports.h"

using namespace testing;
using namespace Util::DataReport;

namespace
{
using DataReports = HublinkTest;

constexpr DWORD kReport = 0x38000013;

class CTwoCounters : public CComObjectRootEx<CComSingleThreadModel>, public CZKDataReportCodecBase
{
public:
    using Interfaces = InterfaceMap<IZKDataReportCodecExt>;

private:
    void DeclareFields(DWORD) override
    {
        CodeWord(1, L"Up");
        CodeWord(4, L"Down");
    }
};
} // namespace

TEST_F(DataReports, WhatWasCountedIsSentOnceAtLogoutOrWhenTheCodecGoes)
{
    const auto spCodec = MakeObject<CTwoCounters>();
    LogIn();
    IncHelper(kReport, L"Up", 9);
    ASSERT_TRUE(RegisterCodec(kReport, 2, spCodec));
    EXPECT_FALSE(RegisterCodec(kReport, 3, spCodec));
    IncHelper(kReport, L"Down", 1);
    IncHelper(kReport, L"Down", 2);
    EXPECT_EQ(Reports::GetCount(kReport, L"Down"), 3u);

    LogIn();
    LogIn();
    IncHelper(kReport, L"Up", 70'000);
    UnRegisterCodec(spCodec);

    EXPECT_THAT(m_server.Reports(), ElementsAre(FieldsAre(kReport, 2, Bytes("01 0002 0000  04 0002 0003")),
                                                FieldsAre(kReport, 2, Bytes("01 0002 FFFF  04 0002 0000"))));
}
