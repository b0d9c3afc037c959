#include "FavoritesTest.h"

#include <basekit/FileSystem.h>

#include <shellapi.h>

#include <bit>

using namespace testing;

namespace
{
constexpr LPCWSTR kReportOk = L"652AF9EB-8F83-4FDC-A33E-A7E77506D396";
constexpr LPCWSTR kReportCancel = L"323D7707-64F5-4806-8D40-470C6AAC9018";

std::string Link(const std::string& name, const std::string& url = "u")
{
    return "<Item text='" + name + "' type='1'>" + url + "</Item>";
}

std::string Folder(const std::string& name, const std::string& items)
{
    return "<Item text='" + name + "' type='0'>" + items + "</Item>";
}

// While it lives, the plug-in's calls of ShellExecuteW start nothing and are written down.
class CShellSpy
{
public:
    CShellSpy() { Redirect(std::bit_cast<void*>(&Record)); }
    ~CShellSpy() { Redirect(m_pfnReal); }

    static inline std::vector<std::wstring> s_vecCalls;

private:
    static HINSTANCE WINAPI Record(HWND, LPCWSTR pszVerb, LPCWSTR pszFile, LPCWSTR, LPCWSTR, int)
    {
        s_vecCalls.push_back(pszVerb + std::wstring(L" ") + pszFile);
        return nullptr;
    }

    // The linker puts every import's slot into the one table that this directory entry describes.
    static void** FindImportSlot(void* pfnImport)
    {
        const auto pImage = reinterpret_cast<BYTE*>(GetModuleHandleW(L"LumoVip.dll"));
        const auto pHeaders = reinterpret_cast<IMAGE_NT_HEADERS*>(pImage + PIMAGE_DOS_HEADER(pImage)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& table = pHeaders->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
        const std::span slots(reinterpret_cast<void**>(pImage + table.VirtualAddress), table.Size / sizeof(void*));
        const auto it = std::ranges::find(slots, pfnImport);
        return it != slots.end() ? &*it : throw std::logic_error("The plug-in doesn't import the function");
    }

    void Redirect(void* pfnTarget)
    {
        WriteProcessMemory(GetCurrentProcess(), m_ppSlot, &pfnTarget, sizeof(void*), nullptr);
    }

    void* m_pfnReal = std::bit_cast<void*>(GetProcAddress(GetModuleHandleW(L"shell32.dll"), "ShellExecuteW"));
    void** m_ppSlot = FindImportSlot(m_pfnReal);
};

class FavoritesDownload : public FavoritesTest
{
protected:
    static HttpReply ListOf(const std::string& items)
    {
        return {.headers = {{"X-REPLYCODE", "0"}, {"X-UPDATEFLAG", "1"}}, .body = "<fav>" + items + "</fav>"};
    }

    void DownloadList(const std::string& items)
    {
        Http().SetReply(kEndpoint, ListOf(items));
        Download();
    }
};
} // namespace

TEST_F(FavoritesDownload, LeadsFromTheQuestionThroughTheWaitToTheBrowser)
{
    Http().SetReply(kEndpoint, ListOf(Link("a") + Link("b")));
    Http().Hold(kEndpoint);
    OpenDownload();
    OpenDownload();
    EXPECT_THAT(Ui::FindFrames(L"DownLoadDlg"), SizeIs(1));
    EXPECT_FALSE(Ui::Find(L"gifUpLoad"));

    Ui::Click(L"Download");
    EXPECT_THAT(Ui::Texts(L"DownLoadDlg"), ElementsAre(_, L"Downloading your favourites...", L"Cancel"));
    EXPECT_TRUE(Ui::Find(L"gifUpLoad") && !Ui::Find(L"AlertIcon"));

    Http().Release(kEndpoint);
    ASSERT_TRUE(WaitFor([] { return Ui::Find(L"AlertIcon"); }));
    OpenDownload();
    EXPECT_THAT(Ui::Texts(L"DownLoadDlg"), ElementsAre(_, EndsWith(L": 2"), L"Start Internet Explorer", L"Close"));

    const CShellSpy spy;
    Ui::Click(L"Ok_Btn");
    EXPECT_THAT(std::exchange(CShellSpy::s_vecCalls, {}),
                ElementsAre(AnyOf(L"open iexplore.exe", EndsWith(L"\\Internet Explorer\\IEXPLORE.EXE"))));
    Ui::Click(L"Cancel_Btn");
    EXPECT_FALSE(Ui::FindFrame(L"DownLoadDlg"));
    EXPECT_THAT(TakeReports(), IsSupersetOf({kReportOk, kReportCancel}));
    EXPECT_EQ(Counted(), (Counters{{L"DownNumber", 1}, {L"DownSucNumber", 1}}));
    EXPECT_THAT(Http().Requests(kEndpoint), SizeIs(1));
}

TEST_F(FavoritesDownload, ClosingDuringTheWaitImportsNothing)
{
    Http().SetReply(kEndpoint, ListOf(Link("late")));
    Http().Hold(kEndpoint);
    TakeReports();
    for (const bool bByButton : {true, false})
    {
        OpenDownload();
        Ui::Click(L"Download");
        bByButton ? Ui::Click(L"Cancel") : Ui::CloseFrame(L"DownLoadDlg");
        EXPECT_FALSE(Ui::FindFrame(L"DownLoadDlg"));
    }
    EXPECT_THAT(TakeReports(), ElementsAre(kReportOk, kReportCancel, kReportOk));

    // A whole other transfer gives the download the time to complete, had it not been cancelled.
    Http().Release(kEndpoint);
    Upload();
    EXPECT_THAT(ListTree(FavoritesFolder()), IsEmpty());
    EXPECT_FALSE(Counted().contains(L"DownNumber"));
}

TEST_F(FavoritesDownload, WritesShortcutsInGbkAndOverwritesThoseOfTheSameName)
{
    AddShortcut(L"news\\old.url", "http://a.much.longer.address.example/than/the/new/one");
    AddShortcut(L"news\\kept.url", "http://kept");
    DownloadList("<FileInfo text='info' type='0'/>" +
                 Folder("news", "words<!-- note -->" + Link("old", "http%3A%2F%2Fnew")) + Folder("empty", "") +
                 Link("%E4%B8%AD", "x%E4%B8%AD%F0%9F%98%80%ED%95%9C") + "<Item type='1'>u</Item><Item text='t'/>");

    EXPECT_THAT(Prompt(), EndsWith(L": 2"));
    EXPECT_THAT(ListTree(FavoritesFolder()), ElementsAre("empty/", "news/", "news/kept.url", "news/old.url", "中.url"));
    EXPECT_EQ(ReadTestFile(InFavorites(L"news\\old.url")), "[InternetShortcut]\n url=http://new");
    EXPECT_EQ(ReadTestFile(InFavorites(L"中.url")), "[InternetShortcut]\n url=x\xD6\xD0%F0%9F%98%80%ED%95%9C");
}

TEST_F(FavoritesDownload, DistrustsNamesAndUrls)
{
    DownloadList(Link("a%2Fb%3Ac") + Link("run.bat%00") + Link("..%5C..%5Cout") + Link("Con") + Link("nul.x") +
                 Link("keys", "u%0AIconFile=evil") + Link("cut", "u%00v") + Folder("..", Link("up")) +
                 Folder(".%01.", Link("up")) + Folder(". .", Link("up")) + Folder("LPT1", Link("device")) +
                 Folder("a..b", Link("console")));

    EXPECT_THAT(ListTree(FavoritesFolder()),
                UnorderedElementsAre("abc.url", "run.bat.url", "....out.url", "a..b/", "a..b/console.url"));
    EXPECT_FALSE(FS::IsFileExist(InFavorites(L"..\\up.url")));
    EXPECT_THAT(Prompt(), EndsWith(L": 4"));
}

TEST_F(FavoritesDownload, CountsOnlyTheShortcutsItWrote)
{
    FailCalls(Call::File, L"locked.url");
    DownloadList(Link("locked") + Link("open"));
    EXPECT_THAT(Prompt(), EndsWith(L": 1"));

    FailCalls(Call::File, L"Write ");
    DownloadList(Link("locked") + Link("full"));
    EXPECT_TRUE(ShowsFailure());
    EXPECT_THAT(ListTree(FavoritesFolder()), ElementsAre("open.url"));
}

TEST_F(FavoritesDownload, NothingToImportIsASuccess)
{
    for (const HttpReply& reply :
         {ListOf(""), HttpReply{.headers = {{"X-REPLYCODE", "0"}}, .body = ListOf(Link("a")).body}})
    {
        Http().SetReply(kEndpoint, reply);
        Download();
        EXPECT_THAT(Prompt(), EndsWith(L": 0"));
    }
    EXPECT_THAT(ListTree(FavoritesFolder()), IsEmpty());
}

TEST_F(FavoritesDownload, ABadReplyShowsTheFailurePage)
{
    const HttpReply good = ListOf(Link("a"));
    const HttpReply replies[] = {
        {.nStatus = 500, .headers = good.headers, .body = good.body},
        {.headers = {{"X-UPDATEFLAG", "1"}}, .body = good.body},
        {.headers = {{"X-REPLYCODE", "3"}, {"X-UPDATEFLAG", "1"}}, .body = good.body},
        {.headers = good.headers, .body = "<fav>" + Link("a")},
    };
    for (const HttpReply& reply : replies)
    {
        Http().SetReply(kEndpoint, reply);
        Download();
        EXPECT_TRUE(ShowsFailure()) << &reply - replies;
    }
    EXPECT_TRUE(Logged(L"nReplyCode=-1 ") && Logged(L"nReplyCode=3 "));
    EXPECT_THAT(ListTree(FavoritesFolder()), IsEmpty());
    EXPECT_EQ(Counted(), (Counters{{L"DownNumber", 4}, {L"DownFailNumber", 4}}));
}

TEST_F(FavoritesDownload, ALocalFailureShowsTheFailurePageAndNoEarlierListIsImported)
{
    DownloadList(Link("earlier"));
    FS::DeleteFileW(InFavorites(L"earlier.url"));

    for (const auto& [call, pszDetail] : {std::pair{Call::Transfer, L"/favorites"}, {Call::File, L"MoveDownloadFile"}})
    {
        FailCalls(call, pszDetail);
        Download();
        EXPECT_TRUE(ShowsFailure()) << pszDetail;
        StopFailing();
    }
    SetFavoritesValue(L"");
    Download();
    EXPECT_TRUE(ShowsFailure());
    EXPECT_THAT(ListTree(FavoritesFolder()), IsEmpty());
}

TEST_F(FavoritesDownload, StopsAtSixtyFourLevels)
{
    std::string items;
    for (int i = 0; i < 66; ++i)
        items = Folder("d", Link("l") + items);
    DownloadList(items);
    EXPECT_THAT(Prompt(), EndsWith(L": 64"));
}
