#include "ClassIds.h"
#include "FavoritesTest.h"
#include "TestProcess.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>
#include <hublink/DataReport.h>

using namespace testing;

namespace
{
class FavoritesExchange : public FavoritesTest
{
protected:
    // The names and values of the request's own headers, in order.
    std::string HeadersOf(size_t nRequest)
    {
        std::string text;
        const HttpRequest request = Http().Requests(kEndpoint).at(nRequest);
        for (const auto& [name, value] : request.headers)
        {
            if (name.starts_with("X-"))
                text += name + "=" + value + " ";
        }
        return text;
    }
};

class FavoritesOnTheRealServer : public FavoritesTest
{
protected:
    void SetUp() override
    {
        constexpr DWORD kElias = 10005; // not a member
        m_options.dwUin = kElias;
        m_options.strServer = RealServer();
        Connect();
    }

    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> mapFiles;
        for (const std::string& path : ListTree(FavoritesFolder()))
            mapFiles[path] = ReadTestFile(InFavorites(Util::Convert::Utf8ToWS(path)));
        return mapFiles;
    }
};
} // namespace

TEST_F(FavoritesExchange, RequestsAreSignedAndTheLogIsNot)
{
    Download();
    Upload();

    const std::string sender = "X-VERSION=1 X-CLIENTTYPE=2 X-CLIENTVERSION=205 X-LumoUIN=10001 ";
    const std::string key = "X-KEY=" + Util::Convert::Utf8FromWS(m_server.Signature().View()) + " ";
    const std::string commands[] = {"X-CMD=0001 X-TIMESTAMP=1", "X-CMD=0006 X-TIMESTAMP=1 X-OVERWRITEFLAG=1"};
    for (const std::string& command : commands)
    {
        EXPECT_EQ(HeadersOf(&command - commands), sender + key + command + " ");
        EXPECT_TRUE(Logged(Util::Convert::Utf8ToWS(sender + command).View()));
    }
    EXPECT_FALSE(Logged(L"X-KEY") || Logged(m_server.Signature().View()));
}

TEST_F(FavoritesExchange, TheCountersReachTheServerUnderTheirTags)
{
    Upload();
    Download();
    Download();
    Logout();

    const std::vector<CScriptedServer::Report> vecReports = m_server.Reports();
    ASSERT_THAT(vecReports, SizeIs(1));
    EXPECT_TRUE(vecReports[0].dwId == 0x38000013 && vecReports[0].wVersion == 2);
    EXPECT_EQ(vecReports[0].bufCounters, Bytes("01 00 02 00 01  02 00 02 00 00  03 00 02 00 01 "
                                               "04 00 02 00 02  05 00 02 00 00  06 00 02 00 02"));

    // A host without a report channel gets no codec, and so nothing to send.
    FailService(__uuidof(IDataReportService));
    Login();
    Upload();
    Logout();
    EXPECT_THAT(m_server.Reports(), SizeIs(1));
}

TEST_F(FavoritesExchange, TheFramesGoWithTheService)
{
    const auto pfnGetClassObject = std::bit_cast<decltype(&DllGetClassObject)>(
        GetProcAddress(GetModuleHandleW(L"LumoVip.dll"), "DllGetClassObject"));
    CComPtr<IClassFactory> spFactory;
    CComPtr<IOnlineFavorite> spFavorites;
    ASSERT_EQ(pfnGetClassObject(CLSID_ZKOnlineFavorite, IID_PPV_ARGS(&spFactory)), S_OK);
    ASSERT_EQ(spFactory->CreateInstance(nullptr, IID_PPV_ARGS(&spFavorites)), S_OK);

    spFavorites->UpLoad();
    Ui::Click(L"Ok_Btn");
    ASSERT_TRUE(WaitFor(ShowsFailure));
    spFavorites->UpLoad();
    spFavorites->DownLoad();

    spFavorites.Release();
    for (const LPCWSTR pszFrame : {L"UpLoadDlg", L"UpLoadFailedDlg", L"DownLoadDlg"})
        EXPECT_FALSE(Ui::FindFrame(pszFrame)) << std::wstring(pszFrame);
}

TEST_F(FavoritesOnTheRealServer, ATreeGoesUpAndComesDownTheSame)
{
    const std::pair<LPCWSTR, std::wstring> links[] = {
        {L"Tom & Jerry's.url", L"http://example.org/?a='1'&b=<2>+%20\"3\""},
        {L"新闻\\每日 100%.url", L"http://example.org/搜索?词=龘"},
        {L"新闻\\a\\b\\long.url", L"http://example.org/" + std::wstring(1981, L'x')},
        {L"한국 😀\\ blank first.url", L"http://example.org/"},
    };
    for (const auto& [pszPath, url] : links)
        WriteTestFile(InFavorites(pszPath), Util::Convert::UnicodeToGBK(L"[InternetShortcut]\n url=" + url));
    FS::CreateDirectoryW(InFavorites(L"新闻\\空"));
    const auto mapBefore = Snapshot();

    Upload();
    ASSERT_TRUE(FS::DeleteDirectory(FavoritesFolder()) && FS::CreateDirectoryW(FavoritesFolder()));
    Download();
    EXPECT_THAT(Prompt(), EndsWith(L": 4"));
    EXPECT_EQ(Snapshot(), mapBefore);
}

TEST_F(FavoritesOnTheRealServer, AllThreeVerdictsCanBeSeen)
{
    const auto uploadLinks = [this](DWORD dwCount) {
        for (DWORD i = 0; i < dwCount; ++i)
            AddShortcut(DWordToStr(i) + L".url", "http://example.org/");
        Upload();
    };

    uploadLinks(2);
    EXPECT_THAT(Prompt(), EndsWith(L"Uploaded: 2"));
    uploadLinks(5);
    EXPECT_THAT(Prompt(), EndsWith(L"New: 3, already there: 2"));
    uploadLinks(23);
    EXPECT_THAT(Ui::Texts(L"MessageBox"), Contains(HasSubstr(L"up to 20 favourites, so 3 of yours")));
}
