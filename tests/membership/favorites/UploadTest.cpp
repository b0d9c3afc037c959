/*
 * Drives uploads of the favourites folder through the dialogs against a scripted server, then
 * checks the XML sent, the frames and prompts shown, the counters, the reports and the temporary
 * list file. The fixture starts with a reply that means success, and tests replace it before they
 * upload. UploadedItems runs one upload and returns what it sent, while StartHeldUpload stops in
 * mid-transfer until the test releases the endpoint. Both rely on the server keeping the requests
 * of the whole test.
 */
#include "FavoritesTest.h"

#include "Paths.h"

#include <basekit/FileSystem.h>
#include <com/Handle.h>

using namespace testing;

namespace
{
// Expected in the order in which the user acts: confirming the question gives the first,
// cancelling it the second. The third follows the first when a user without the member flag
// exceeds the limit.
constexpr LPCWSTR kReportOk = L"1C8ECAE5-B1D2-4098-A58E-88EAFA52851C";
constexpr LPCWSTR kReportCancel = L"7FEE720E-FF41-4BA9-8105-B659192DF527";
constexpr LPCWSTR kReportOverLimit = L"0BB84966-0D57-441C-A6C1-FB96B866231F";

// Wine makes no links, but it sees those of the system below it, and can start that system's programs.
void MakeFolderLink(const CZKStringW& strFolder, LPCWSTR pszName, LPCWSTR pszRelativeTarget)
{
    // Only Wine's ntdll exports this name, so its absence means real Windows.
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
    {
        CreateSymbolicLinkW(strFolder + L"\\" + pszName, pszRelativeTarget,
                            SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        return;
    }

    // The link is named relative to strFolder, which is the new process's current directory.
    // CreateProcessW may write into its command line, so it gets a mutable string. It returns
    // before ln has finished, so callers must wait for the link to appear.
    std::wstring command = std::wstring(L"ln -s ") + pszRelativeTarget + L" " + pszName;
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION process{};
    CreateProcessW(L"\\\\?\\unix\\bin\\ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, strFolder, &startup,
                   &process);
}

class FavoritesUpload : public FavoritesTest
{
protected:
    FavoritesUpload() { SetCounts("1", "0", "1"); }

    // The outcome hangs on imported plus existed against total: 4 + 6 of 10 is a success, 4 + 6 of
    // 12 means that 2 were over the limit.
    void SetCounts(const char* pszImported, const char* pszExisted, const char* pszTotal)
    {
        Http().SetReply(kEndpoint, {.headers = {{"X-IMPORTED", pszImported},
                                                {"X-EXISTED", pszExisted},
                                                {"X-TOTAL", pszTotal},
                                                {"X-MAXUP", "10"},
                                                {"X-VIPMAX", "99"}}});
    }

    // What stands between the list's head and its tail.
    std::string UploadedItems()
    {
        constexpr std::string_view kHead =
            "<?xml version='1.0' encoding='gb2312'?><fav><FileInfo version='1' timestamp='1' />";
        constexpr std::string_view kTail = "</fav>";
        Upload();
        // Requests are never cleared, so the n-th call reads the n-th body. That holds only if no
        // other upload in the same test has reached the server; at() throws when this one sent
        // nothing.
        const std::string body = Http().Requests(kEndpoint).at(m_nUploads++).body;
        EXPECT_TRUE(body.starts_with(kHead) && body.ends_with(kTail)) << body;
        return body.substr(kHead.size(), body.size() - kHead.size() - kTail.size());
    }

    // Returns with the request received and its reply withheld, so the upload is surely under way.
    // The earlier requests are counted first, as otherwise a second call would be satisfied by the
    // first one's request.
    void StartHeldUpload()
    {
        const size_t nEarlier = Http().Requests(kEndpoint).size();
        Http().Hold(kEndpoint);
        OpenUpload();
        Ui::Click(L"Upload");
        EXPECT_TRUE(WaitFor([&] { return Http().Requests(kEndpoint).size() > nEarlier; }));
    }

    static bool ListIsOnDisk() { return FS::IsFileExist(GetGlobalSysTempPath() + L"UpFavorite.xml"); }

private:
    size_t m_nUploads = 0;
};
} // namespace

TEST_F(FavoritesUpload, LeadsFromTheQuestionThroughTheWaitToThePage)
{
    OpenUpload();
    EXPECT_THAT(Ui::Texts(L"UpLoadDlg"), ElementsAre(_, _, _, L"Upload", L"Cancel"));
    StartHeldUpload();
    EXPECT_FALSE(Ui::FindFrame(L"UpLoadDlg"));
    EXPECT_EQ(Prompt(), L"Uploading your favourites...");
    EXPECT_TRUE(ListIsOnDisk());

    Http().Release(kEndpoint);
    ASSERT_TRUE(WaitFor([] { return Ui::FindFrame(L"UpLoadSuccessDlg"); }));
    // The wait and the list file must both be over by the time the result is shown.
    EXPECT_FALSE(Ui::FindFrame(L"UpLoadNowDlg") || ListIsOnDisk());
    EXPECT_TRUE(Logged(L"strImported=1 strExisted=0 strTotle=1 strMaxUp=10 strVipMax=99"));

    Ui::Click(L"View online");
    const std::vector<Dialogs::Page> vecPages = TakePages();
    ASSERT_THAT(vecPages, SizeIs(1));
    EXPECT_THAT(vecPages[0].strUrl.GetString(), HasSubstr(L"where=434&"));
    EXPECT_TRUE(vecPages[0].strTag == L"0" && !vecPages[0].bInClient);

    Ui::CloseFrame(L"Page");
    Ui::Click(L"Close");
    EXPECT_FALSE(Ui::FindFrame(L"UpLoadSuccessDlg"));
}

// The extension counts in either case and is cut from the name; "note.url.txt" and a bare "url"
// don't qualify. Names and addresses are percent-encoded as UTF-8, so an apostrophe becomes %27
// and can't end the quoted attribute.
TEST_F(FavoritesUpload, ListsFoldersAndShortcutsOnly)
{
    AddShortcut(L"R&D's\\中.URL", "http://a/?b='c'&d=<e>");
    AddShortcut(L"R&D's\\note.url.txt", "http://no");
    AddShortcut(L"url", "http://no");
    EXPECT_EQ(UploadedItems(), "<Item text='R%26D%27s' type='0' id='x0'><Item text='%E4%B8%AD' type='1' id='x0'>"
                               "http%3A%2F%2Fa%2F%3Fb%3D%27c%27%26d%3D%3Ce%3E</Item></Item>");
}

TEST_F(FavoritesUpload, ReadsTheUrlOfAnyShortcut)
{
    const std::wstring_view wide = L"\uFEFF[InternetShortcut]\r\nURL=中\r\n";
    // The encodings are ANSI, UTF-8 with a byte order mark, and UTF-16 with one. In the first, the
    // last character's second byte, 0x5B, is also '[', which must not pass for a section. The
    // fourth case wants names matched in any case, blanks and quotes trimmed, a cut at the first
    // '=' only, and the first of two URL keys. A shortcut without an address is still listed, with
    // empty content.
    const std::pair<std::string, std::string> cases[] = {
        {"[InternetShortcut]\n url=\xD6\xD0\xC1\x5B", "%E4%B8%AD%E7%BE%80"},
        {"\xEF\xBB\xBF[InternetShortcut]\nURL=中", "%E4%B8%AD"},
        {{reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)}, "%E4%B8%AD"},
        {"[DEFAULT]\r\nURL=no\r\n[internetshortcut]\r\n;URL=no\r\nBASEURL=no\r\n\tUrl = \"a=b\" \r\nURL=no", "a%3Db"},
        {"[InternetShortcut]\r\n[Other]\r\nURL=no", ""},
    };
    for (const auto& [content, url] : cases)
    {
        WriteTestFile(InFavorites(L".url"), content);
        EXPECT_EQ(UploadedItems(), "<Item text='' type='1' id='x0'>" + url + "</Item>");
    }

    // Share mode 0 makes any other attempt to open the file fail while the handle lives. The
    // unreadable shortcut is left out, but the upload still takes place.
    const UniqueKernelHandle lock(
        CreateFileW(InFavorites(L".url"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(UploadedItems(), "");
}

// Links to the root, to its parent or to a folder inside it would repeat the tree or never end, so
// they are dropped. "out" leads to a sibling of the root and is listed like a folder.
TEST_F(FavoritesUpload, FollowsAFolderLinkOnlyOutOfTheTree)
{
    FS::CreateDirectoryW(InFavorites(L"real"));
    AddShortcut(L"..\\Outside\\far.url", "u");
    const std::pair<LPCWSTR, LPCWSTR> links[] = {
        {L"root", L"."}, {L"above", L".."}, {L"alias", L"real"}, {L"out", L"../Outside"}};
    for (const auto& [pszName, pszTarget] : links)
    {
        MakeFolderLink(FavoritesFolder(), pszName, pszTarget);
        ASSERT_TRUE(WaitFor([&] { return GetFileAttributesW(InFavorites(pszName)) != INVALID_FILE_ATTRIBUTES; }));
    }

    EXPECT_EQ(UploadedItems(), "<Item text='out' type='0' id='x0'><Item text='far' type='1' id='x0'>u</Item></Item>"
                               "<Item text='real' type='0' id='x0'></Item>");
}

// The path has 65 folders. The expected text is wrapped from the inside out 64 times, so the 65th
// folder and its shortcut must both be missing.
TEST_F(FavoritesUpload, StopsAtSixtyFourLevels)
{
    CZKStringW strPath;
    std::string expected;
    for (int i = 0; i < 64; ++i)
    {
        strPath += L"d\\";
        expected = "<Item text='d' type='0' id='x0'>" + expected + "</Item>";
    }
    AddShortcut(strPath + L"d\\deep.url", "u");
    EXPECT_EQ(UploadedItems(), expected);
}

TEST_F(FavoritesUpload, TellsWhatTheServerStored)
{
    SetCounts("10", "0", "10");
    Upload();
    EXPECT_THAT(Prompt(), EndsWith(L"Uploaded: 10"));

    SetCounts("4", "6", "10");
    Upload();
    EXPECT_THAT(Prompt(), EndsWith(L"In all: 10\nNew: 4, already there: 6"));

    SetCounts("4", "6", "12");
    // Members and others read the same message, but only those without the flag cause the
    // over-limit report.
    for (const DWORD dwFlags : {DWORD{kFlagMember}, DWORD{0}})
    {
        m_server.Self().dwFlags = dwFlags;
        m_server.UpdateUser(kSelfUin);
        // Drops the reports of earlier uploads, so that the check below sees those of one upload.
        TakeReports();
        Upload();
        EXPECT_THAT(Ui::Texts(L"MessageBox"), Contains(HasSubstr(L"up to 10 favourites, so 2 of yours")));
        EXPECT_FALSE(Ui::FindFrame(L"UpLoadSuccessDlg"));
        EXPECT_EQ(TakeReports(), (dwFlags ? Texts{kReportOk} : Texts{kReportOk, kReportOverLimit}));
    }
    // The two uploads over the limit count as failed, although the server stored part of them.
    EXPECT_EQ(Counted(), (Counters{{L"UpNumber", 4}, {L"UpSucNumber", 2}, {L"UpFailNumber", 2}}));
}

TEST_F(FavoritesUpload, AReplyThatMakesNoSenseIsAFailure)
{
    // The first has a bad status, the second lacks the counts, and in the third 5 + 6 exceeds 10.
    // In the last, 4294967295 + 2 wraps to 1 in 32 bits and would equal the total, so the sum must
    // not wrap.
    const HttpReply replies[] = {
        {.nStatus = 403, .headers = {{"X-TOTAL", "0"}}},
        {.headers = {{"X-MAXUP", "10"}}},
        {.headers = {{"X-IMPORTED", "5"}, {"X-EXISTED", "6"}, {"X-TOTAL", "10"}}},
        {.headers = {{"X-IMPORTED", "4294967295"}, {"X-EXISTED", "2"}, {"X-TOTAL", "1"}}},
    };
    for (const HttpReply& reply : replies)
    {
        Http().SetReply(kEndpoint, reply);
        Upload();
        EXPECT_TRUE(ShowsFailure() && !ListIsOnDisk()) << &reply - replies;
    }
    EXPECT_EQ(Counted(), (Counters{{L"UpNumber", 4}, {L"UpFailNumber", 4}}));

    Ui::Click(L"Close");
    EXPECT_FALSE(ShowsFailure());
}

TEST_F(FavoritesUpload, SendsNothingUnlessTheListIsWhole)
{
    const auto expectRefusal = [this](std::wstring_view what) {
        Upload();
        EXPECT_TRUE(ShowsFailure() && !ListIsOnDisk() && !Ui::FindFrame(L"UpLoadDlg")) << std::wstring(what);
        // Failure rules add up, so each case has to clear its own.
        StopFailing();
    };

    for (const auto& [call, pszDetail] :
         {std::pair{Call::File, L"CreateFileW"}, {Call::File, L"Write "}, {Call::Transfer, L"/favorites"}})
    {
        FailCalls(call, pszDetail);
        expectRefusal(pszDetail);
    }

    // MAX_PATH characters leave no room for the terminating null in a path buffer of that size.
    SetEnvironmentVariableW(L"LUMO_LONG", std::wstring(MAX_PATH, L'x').c_str());
    for (const CZKStringW& strValue : {InFavorites(L"missing"), CZKStringW(L"%LUMO_LONG%"), CZKStringW(L"")})
    {
        SetFavoritesValue(strValue);
        expectRefusal(strValue.View());
    }
    SetFavoritesValue(nullptr);
    expectRefusal(L"no value");
    EXPECT_THAT(Http().Requests(kEndpoint), IsEmpty());

    // The counterpart to the refusals: a variable that expands to a real folder is accepted, and
    // an empty folder is uploaded as an empty list.
    SetEnvironmentVariableW(L"LUMO_FAVORITES", FavoritesFolder());
    SetFavoritesValue(L"%LUMO_FAVORITES%");
    EXPECT_EQ(UploadedItems(), "");
}

// Releasing the path answers both requests, yet the counters show one upload: the second start has
// discarded the first.
TEST_F(FavoritesUpload, OkDuringAnUploadStartsOverAndCompletes)
{
    StartHeldUpload();
    StartHeldUpload();
    EXPECT_THAT(Ui::FindFrames(L"UpLoadNowDlg"), SizeIs(1));

    Http().Release(kEndpoint);
    ASSERT_TRUE(WaitFor([] { return Ui::FindFrame(L"UpLoadSuccessDlg"); }));
    EXPECT_EQ(Counted(), (Counters{{L"UpNumber", 1}, {L"UpSucNumber", 1}}));
}

TEST_F(FavoritesUpload, EveryWayOfCancellingLeavesNothingBehind)
{
    const std::function<void()> ways[] = {
        [] { Ui::Click(L"Cancel"); },
        [] { Ui::CloseFrame(L"UpLoadNowDlg"); },
        [this] {
            // Asking again and then declining also ends the running upload. The button is looked
            // up inside its dialog because the progress dialog has a Cancel too.
            OpenUpload();
            Ui::Click(Ui::FindIn(L"UpLoadDlg", L"Cancel"));
        },
    };
    TakeReports();
    for (const auto& cancel : ways)
    {
        StartHeldUpload();
        cancel();
        EXPECT_FALSE(Ui::FindFrame(L"UpLoadDlg") || Ui::FindFrame(L"UpLoadNowDlg") || ListIsOnDisk()) << &cancel - ways;
    }
    // Three confirmed uploads and one declined question; cancelling from the progress dialog
    // reports nothing.
    EXPECT_THAT(TakeReports(), ElementsAre(kReportOk, kReportOk, kReportOk, kReportCancel));

    // A whole other transfer gives the upload the time to complete, had it not been cancelled.
    Http().Release(kEndpoint);
    Download();
    // UpNumber rises with successes and failures alike, so its absence shows that no cancelled
    // upload was ever evaluated.
    EXPECT_FALSE(Counted().contains(L"UpNumber"));
}

// The question normally closes once the progress dialog is up. Here that dialog can't be created,
// and the request still goes out.
TEST_F(FavoritesUpload, WithoutItsProgressLayoutTheMainFrameStays)
{
    FailCalls(Call::CreateObject, L"UpLoadNowDlg");
    StartHeldUpload();
    EXPECT_TRUE(Ui::FindFrame(L"UpLoadDlg"));
}
