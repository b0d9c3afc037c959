#include "TestProcess.h"
#include "WelcomeTipTest.h"
#include "client/membership/TipWindow.h"

#include <plugin/TipServices.h>

#include <cstring>

using namespace testing;

namespace
{
// The ten slots in the loaded plug-in's shared section, and the value that lies behind them.
std::span<LONG> FindSlots()
{
    auto* const pModule = reinterpret_cast<BYTE*>(GetModuleHandleW(L"LumoVip.dll"));
    auto* const pHeaders =
        reinterpret_cast<IMAGE_NT_HEADERS*>(pModule + reinterpret_cast<IMAGE_DOS_HEADER*>(pModule)->e_lfanew);
    for (const IMAGE_SECTION_HEADER& section :
         std::span(IMAGE_FIRST_SECTION(pHeaders), pHeaders->FileHeader.NumberOfSections))
    {
        if (std::memcmp(section.Name, "TipsStyl", sizeof(section.Name)) == 0)
            return {reinterpret_cast<LONG*>(pModule + section.VirtualAddress), 11};
    }
    return {};
}

std::string AsDigits(std::span<const LONG> slots)
{
    std::string digits;
    for (const LONG nSlot : slots)
        digits += std::to_string(nSlot);
    return digits;
}

using TwoClients = RuntimeTest;
} // namespace

TEST_F(WelcomeTip, TakesTheSlotPastTheHighestAndNeverLeavesTheTable)
{
    const struct
    {
        std::string_view before;
        int nPosition;
    } cases[] = {
        {"00000000000", 1}, {"10100000000", 4}, {"00000000100", 10},
        {"11010000010", 3}, {"00000000010", 1}, {"11111111110", 10},
    };

    Login();
    const std::span<LONG> slots = FindSlots();
    ASSERT_FALSE(slots.empty());
    for (const auto& [before, nPosition] : cases)
    {
        SCOPED_TRACE(before);
        std::ranges::transform(before, slots.begin(), [](char digit) { return digit - '0'; });
        std::string expected(before);

        Show(MakeTipReply({}));
        ASSERT_TRUE(Tip());
        expected[nPosition - 1] = '1';
        EXPECT_EQ(AsDigits(slots), expected);

        Ui::CloseFrame(Tip());
        expected[nPosition - 1] = '0';
        EXPECT_EQ(AsDigits(slots), expected);
    }
    std::ranges::fill(slots, 0);
}

TEST_F(WelcomeTip, ClosedBeforeItHasAPlaceLeavesTheSlotsAlone)
{
    Login();
    Show(MakeTipReply({}));
    ASSERT_TRUE(Tip());
    const CComPtr<ITipWindowEvents> spSink = static_cast<CTipWindow*>(Tip().Get())->Sink();
    Ui::CloseFrame(Tip());

    // Another client takes the place that was ours.
    const std::span<LONG> slots = FindSlots();
    slots[0] = 1;

    ASSERT_EQ(Service<ITipsService>()->OpenTipWindow(spSink, Util::Data::CreateZKData(), L"", 0, 0, 0), S_OK);
    OpenWindowsOf<CTipWindow>().at(0)->Close(IDCANCEL);
    EXPECT_EQ(AsDigits(slots), "10000000000");
    Runtime::RunUntilIdle();
    EXPECT_EQ(AsDigits(slots), "10000000000");
    std::ranges::fill(slots, 0);
}

TEST_F(WelcomeTip, AllTenPositionsAreOnTheScreenAndApart)
{
    Login();
    Show(MakeFullTipReply());
    ASSERT_TRUE(Tip());

    const RECT rcScreen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    std::vector<RECT> vecPlaces;
    for (int nPosition = 1; nPosition <= 10; ++nPosition)
    {
        ASSERT_EQ(Service<ITipsService>()->SetTipWindowPosition(Tip(), 0, nPosition), S_OK);
        const RECT rc = Tip()->ScreenBounds();
        RECT rcCommon{};
        EXPECT_TRUE(IntersectRect(&rcCommon, &rc, &rcScreen) && EqualRect(&rcCommon, &rc)) << nPosition;
        for (const RECT& rcOther : vecPlaces)
            EXPECT_FALSE(IntersectRect(&rcCommon, &rc, &rcOther)) << nPosition;
        vecPlaces.push_back(rc);
    }
}

TEST_F(TwoClients, TakePositionsOneAndTwoThroughTheSharedSection)
{
    const CZKStringW folders[] = {DataFolder() + L"\\alice", DataFolder() + L"\\bob"};
    const CTestProcess clients[] = {{10001, RealServer(), folders[0]}, {10002, RealServer(), folders[1]}};
    for (const CTestProcess& client : clients)
        ASSERT_TRUE(WaitFor([&] { return client.Window(L"Welcome back") != nullptr; }));

    std::vector<std::string> vecLogs;
    for (const CTestProcess& client : clients)
    {
        PostMessageW(client.Window(L"Lumo"), WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitFor([&] { return client.ExitCode().has_value(); }));
        vecLogs.push_back(ReadTestFile(folders[vecLogs.size()] + L"\\lumo.log"));
    }

    // Each frees its slot on the way out.
    EXPECT_THAT(vecLogs, UnorderedElementsAre(HasSubstr("Show之前：m_nTipsPosition:1"),
                                              HasSubstr("Show之前：m_nTipsPosition:2")));
    EXPECT_THAT(vecLogs.back(),
                AllOf(HasSubstr("Destroy以后：g_nTipsCount[0]:0"), HasSubstr("Destroy以后：g_nTipsCount[1]:0")));
}
