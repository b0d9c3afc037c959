/*
 * Checks the text helpers: number parsing, code pages, XML and URL escaping, placeholders, string
 * bundles and the log. The first four tests feed literals to functions and need no fixture. The
 * last two run on RuntimeTest, under the suite names aliased below, because they work with files
 * in its folders.
 */
#include "RuntimeTest.h"

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>
#include <basekit/StringBundle.h>

using namespace testing;
using namespace std::literals;

namespace
{
using StringBundle = RuntimeTest;
using LogFile = RuntimeTest;
} // namespace

TEST(Convert, NumberMustBeWholeAndFit)
{
    DWORD dwValue = 0;
    int nValue = 0;
    EXPECT_TRUE(StrToDWord(L"4294967295", dwValue));
    EXPECT_TRUE(StrToInt(L"-2147483648", nValue));

    // 4294967296 is 2^32, one more than a DWORD holds, and the last entry is a null pointer.
    for (LPCWSTR pszText : {L"", L"4294967296", L"12a", L" 1", L"0x1", L"-", L"１", LPCWSTR{}})
        EXPECT_FALSE(StrToDWord(pszText, dwValue) || StrToInt(pszText, nValue)) << pszText;
    EXPECT_FALSE(StrToDWord(L"-1", dwValue));
    EXPECT_FALSE(StrToInt(L"2147483648", nValue));

    // The refused calls must leave their outputs alone, so both still hold what the first two
    // conversions stored.
    EXPECT_EQ(DWordToStr(dwValue), L"4294967295");
    EXPECT_EQ(nValue, INT_MIN);
}

TEST(Convert, CodePagesAndEscapes)
{
    using namespace Util::Convert;
    EXPECT_EQ(Utf8ToWS("中😀\0rest"sv), L"中😀");
    EXPECT_EQ(UnicodeToGBK(L"a中ÿ"), "a\xD6\xD0?");
    EXPECT_EQ(GBKToUnicode("a\xD6\xD0"), L"a中");
    EXPECT_EQ(StringToXml(L"<a b='&amp;'>\""), L"&lt;a b=&apos;&amp;amp;&apos;&gt;&quot;");
}

TEST(Convert, UrlEncodingIsUndone)
{
    using namespace Util::Encode;
    EXPECT_EQ(EncodeUrl(L"aZ9-._~ +/%中😀"), L"aZ9-._~%20%2B%2F%25%E4%B8%AD%F0%9F%98%80");
    // Decoding makes one pass: %25 becomes a percent sign and the 41 behind it stays text, so
    // %2541 gives %41 and not A.
    EXPECT_EQ(DecodeUrl(L"%2b+%2541%F0%9F%98%80中%41"), L"++%41😀中A");
    EXPECT_EQ(DecodeUrl(L"%zz%-1%4"), L"%zz%-1%4");
    EXPECT_EQ(DecodeUrl(L"a%00b").View(), L"a\0b"sv);
}

TEST(FmtString, FillsKnownPlaceholdersInOnePass)
{
    CFmtString format;
    format.SetProperty(L"A", L"%s", L"$B$");
    format.SetProperty(L"B", L"%lu", MAXDWORD);
    // The value put in for $A$ is not searched again, and the unknown $C$ and the unclosed $B stay
    // as written.
    EXPECT_EQ(format.DoFormat(L"$5 $A$$B$ $C$ $B"), L"$5 $B$4294967295 $C$ $B");
}

TEST_F(StringBundle, GivesItsTextsUntilShutdown)
{
    WriteTestFile(L"GlobalSysTemp:a.xml", "<texts><string key='Url' text='http://{server}/a'/></texts>");
    WriteTestFile(L"GlobalSysTemp:b.xml", "<texts><string key='Title' text=' 会员 '/></texts>");
    ASSERT_TRUE(Runtime::LoadStringBundle(L"vip", L"GlobalSysTemp:", L"host:80"));
    // A failed load must leave the bundle already loaded under that name intact, since its texts
    // are read below.
    EXPECT_FALSE(Runtime::LoadStringBundle(L"vip", L"GlobalSysTemp:missing", L""));

    const CComPtr<IZKData> spLayout = Util::Data::CreateZKData();
    CComPtr<IZKData> spChild;
    spLayout->AddChildData(L"Text", &spChild);
    spChild->SetStr(L"text", L"@vip:Title");
    spChild->SetStr(L"tip", L"@someone");
    Util::Convert::ConvertZKDataStringBundle(spLayout);

    EXPECT_EQ(ReadStr(spChild, L"text"), L" 会员 ");
    EXPECT_EQ(ReadStr(spChild, L"tip"), L"@someone");
    EXPECT_STREQ(ZKStringBundle::LoadStringW(L"vip:Url"), L"http://host:80/a");

    Runtime::Shutdown();
    EXPECT_STREQ(ZKStringBundle::LoadStringW(L"vip:Url"), L"");
}

TEST_F(LogFile, HoldsOneLineToARecordAndNoSecret)
{
    HostLog::AddSecret(L"");
    HostLog::AddSecret(L"se/cret");
    HostLog::Write(kLogLevelFlow, L"Tag", L"%s\r\n字 ?key=%s", L"se/cret", L"se%2Fcret");

    // CR and LF each become a blank in the file, while Log() keeps the line break. The secret is
    // masked in its URL-encoded form as well.
    EXPECT_THAT(ReadTestFile(DataFolder() + L"\\lumo.log"), EndsWith(" 3 [Tag] ***  字 ?key=***\r\n"));
    EXPECT_EQ(Log().at(0).strText, L"***\r\n字 ?key=***");
}
