#include "HublinkTest.h"
#include "hublink/Pages.h"

#include <hublink/Url.h>

using namespace testing;
using namespace Util::URL;

using Urls = HublinkTest;

TEST_F(Urls, OnlyWebPagesReachTheOpener)
{
    EXPECT_FALSE(OpenUrlInIM(L"http://host/", kModifyLevelFull, L""));

    std::vector<CZKStringW> vecOpened;
    Pages::SetOpener([&](LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag) {
        vecOpened.push_back(CZKStringW::Format(L"%s %d %s", pszUrl, nModifyLevel, pszTag));
        return TRUE;
    });
    for (LPCWSTR pszUrl : {L"", L"file:///c:/x.exe", L"c:\\x.exe", L"javascript://http://x", L" http://host/",
                           L"http://", L"http:///x", L"httpx://host/", L"http://host/\r\nX: y", LPCWSTR{}})
        EXPECT_FALSE(OpenUrlInIM(pszUrl, kModifyLevelFull, L"")) << pszUrl;
    EXPECT_TRUE(OpenUrlInIM(L"http://host/a", kModifyLevelFull, L"Menu"));
    EXPECT_TRUE(OpenUrlInIM(L"HTTPS://host", 2, nullptr));
    Pages::SetOpener(nullptr);

    EXPECT_THAT(vecOpened, ElementsAre(L"http://host/a 7 Menu", L"HTTPS://host 2 "));
}

TEST_F(Urls, GetTheSignatureAndATagInTheirQuery)
{
    LogIn();
    CFmtString format;
    GetSignFmt(format);
    EXPECT_EQ(format.DoFormat(L"$SELFUIN$ $CLIENTKEY$"), L"10001 " + m_server.Signature());

    EXPECT_EQ(AddReport(L"http://h/p", L"=a&b"), L"http://h/p?from=%3Da%26b");
    EXPECT_EQ(AddReport(L"http://h/p?x=1#top", L"t"), L"http://h/p?x=1&from=t#top");
    EXPECT_EQ(AddReport(L"http://h/p#a?b", L"t"), L"http://h/p?from=t#a?b");
    EXPECT_EQ(AddReport(L"http://h/p", L""), L"http://h/p");
}
