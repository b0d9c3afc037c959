#include "FontDataTest.h"

#include "ZipWriter.h"
#include "data/CFPackageFetcher.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace
{
constexpr WORD kFonts = 0x173;
constexpr LPCWSTR kWrongHash = L"00112233445566778899aabbccddeeff";

// A file that the server offers.
struct Offer
{
    CZKStringW strUrl;
    CZKStringW strHash;
};

class FontNetwork : public FontDataTest
{
protected:
    Offer Publish(const std::string& path, const std::string& content)
    {
        m_server.Http().SetReply(path, {.body = content});
        WriteTestFile(DataFolder() + L"\\published", content);

        // In upper case, which the client's own hashes are not.
        std::wstring hash(GetFileHashText(DataFolder() + L"\\published").value().View());
        CharUpperW(hash.data());
        return {m_server.Http().Url(path), hash};
    }

    Offer PublishPackage(DWORD dwFontID)
    {
        return Publish("/" + std::to_string(dwFontID) + ".zip",
                       CZipWriter().Add("CFConfig.xml", ConfigXml()).Add("p.png").Add("p.gif").Finish());
    }

    static std::string FontXml(DWORD dwFontID, const Offer& package)
    {
        return Util::Convert::Utf8FromWS(CZKStringW::Format(LR"(<font id="%lu" package_url="%s" package_hash="%s"/>)",
                                                            dwFontID, package.strUrl.GetString(),
                                                            package.strHash.GetString())
                                             .View());
    }

    // The bytes between the offer's address and its hash, and around them, are written out by the caller.
    void Reply(std::string_view before, const Offer& offer, std::string_view between, std::string_view after = "")
    {
        const std::string url = Util::Convert::Utf8FromWS(offer.strUrl.View());
        m_server.Reply(kFonts, ToBytes(ToText(Bytes(before)) + '\0' + static_cast<char>(url.size()) + url +
                                       ToText(Bytes(between)) + '\x20' +
                                       Util::Convert::Utf8FromWS(offer.strHash.View()) + ToText(Bytes(after))));
    }

    // With the time stamp 0x01020304.
    void AnnounceList(const Offer& list) { Reply("01 00 00 27 11 00 00 00 00 00 01", list, "01 02 03 04"); }
    void AnnounceFont9(const Offer& info) { Reply("02 00 00 27 11 00 00 00 09 00 00 00 00 00", info, "", "01 63"); }

    std::vector<CZKBuffer> Sent(BYTE cSubCmd)
    {
        std::vector<CZKBuffer> vecBodies;
        for (const CScriptedServer::Request& request : m_server.Requests(kFonts, cSubCmd))
            vecBodies.push_back(request.bufBody);
        return vecBodies;
    }

    std::vector<std::string> Downloads()
    {
        std::vector<std::string> vecPaths;
        for (const HttpRequest& request : m_server.Http().Requests())
            vecPaths.push_back(request.path);
        return vecPaths;
    }

    bool WaitForLog(std::wstring_view part)
    {
        return WaitFor([&] { return Logged(part); });
    }
    static bool WaitForFont(DWORD dwFontID)
    {
        return WaitFor([&] { return IsFontConfigExist(dwFontID); });
    }
};

TEST_F(FontNetwork, TheFirstLoginInstallsThePackagedFontsAndThenTheServersNewOnes)
{
    Login();
    EXPECT_TRUE(IsFontConfigExist(1));
    EXPECT_THAT(Sent(1), ElementsAre(Bytes("01 00 00 27 11 01 00 00 00 00")));

    const Offer list = Publish("/list", ListXml(FontXml(1, PublishPackage(1)) + FontXml(8, PublishPackage(8)) +
                                                FontXml(9, PublishPackage(9))));
    AnnounceList(list);
    ASSERT_TRUE(WaitForFont(9));

    EXPECT_THAT(ReadListStamp(*Storage()),
                FieldsAre(0x01020304, list.strUrl, GetFileHashText(GetRecommendListPath()).value()));
    EXPECT_FALSE(FS::IsFileExist(GetNewRecommendListPath()));
    EXPECT_FALSE(FS::IsFileExist(GetFontPackagePath(9)));
    EXPECT_TRUE(Config(9));
    EXPECT_THAT(Previews(FALSE), ElementsAre(1, 8, 9));

    Logout();
    Login();
    EXPECT_EQ(Sent(1).back(), Bytes("01 00 00 27 11 01 01 02 03 04"));
    AnnounceList(list);
    EXPECT_TRUE(Logged(L"时间戳相等"));
    EXPECT_THAT(Downloads(), ElementsAre("/list", "/8.zip", "/9.zip"));
}

TEST_F(FontNetwork, AListThatIsNotVerifiedLeavesNoTrace)
{
    Login();
    const std::string packaged = ReadTestFile(GetRecommendListPath());
    const Offer list = Publish("/list", ListXml(FontXml(9, PublishPackage(9))));
    const auto expectNoTrace = [&] {
        EXPECT_EQ(ReadTestFile(GetRecommendListPath()), packaged);
        EXPECT_FALSE(FS::IsFileExist(GetNewRecommendListPath()));
        EXPECT_EQ(ReadListStamp(*Storage()).dwTimeStamp, 0u);
    };

    AnnounceList({list.strUrl, kWrongHash});
    ASSERT_TRUE(WaitForLog(L"哈希校验失败"));
    expectNoTrace();

    Network()->FetchBasicInfo(kSelfUin, 1, 0);
    AnnounceList({m_server.Http().Url("/gone"), list.strHash});
    ASSERT_TRUE(WaitForLog(L"下载失败!dwErrorCode:404"));
    expectNoTrace();

    FailCalls(Call::File, L"GetFileHash");
    Network()->FetchBasicInfo(kSelfUin, 1, 0);
    AnnounceList(list);
    ASSERT_TRUE(WaitFor([&] { return !FailedCalls().empty(); }));
    expectNoTrace();
}

TEST_F(FontNetwork, AVerifiedListThatCantBeCopiedWaitsForTheNextLogin)
{
    Login();
    const std::string list = ListXml(R"(<font id="2"/>)");
    FailCalls(Call::File, L"CopyFileW");
    AnnounceList(Publish("/list", list));
    ASSERT_TRUE(WaitFor([&] { return !FailedCalls().empty(); }));
    EXPECT_EQ(ReadTestFile(GetNewRecommendListPath()), list);

    Logout();
    StopFailing();
    Login();

    Storage()->InitRecommendList();
    EXPECT_THAT(Previews(FALSE), ElementsAre(2));
    EXPECT_FALSE(FS::IsFileExist(GetNewRecommendListPath()));
}

TEST_F(FontNetwork, ABadPackageInstallsNothingAndDoesNotHoldUpTheNext)
{
    Login();
    AnnounceList(
        Publish("/list", ListXml(FontXml(11, {PublishPackage(11).strUrl, kWrongHash}) +
                                 FontXml(12, {m_server.Http().Url("/gone"), kWrongHash}) +
                                 FontXml(13, Publish("/13.zip", "no archive")) + FontXml(14, PublishPackage(14)))));
    ASSERT_TRUE(WaitForFont(14));

    for (const DWORD dwFontID : {11, 12, 13})
        EXPECT_THAT(ListTree(GetFontDir(dwFontID)), testing::IsEmpty()) << dwFontID;
    EXPECT_FALSE(FS::IsFileExist(GetFontPackagePath(11)));
    EXPECT_TRUE(FS::IsFileExist(GetFontPackagePath(13)));
    EXPECT_TRUE(Logged(L"字体包下载失败，dwErrorCode为：404, ID:12"));
}

TEST_F(FontNetwork, AMissingFontComesThroughItsInfoFile)
{
    Connect();
    Network()->FetchFontInfoByID(kSelfUin, 9);
    EXPECT_THAT(Sent(2), ElementsAre(Bytes("02 00 00 27 11 00 00 00 09")));

    AnnounceFont9(Publish("/info", "<fonts>" + FontXml(8, PublishPackage(8)) + FontXml(9, PublishPackage(9)) +
                                       FontXml(9, PublishPackage(7)) + "</fonts>"));

    ASSERT_TRUE(WaitForFont(9));
    EXPECT_THAT(Downloads(), ElementsAre("/info", "/9.zip"));
    EXPECT_TRUE(Logged(L"---ConfigHash:c"));
}

TEST_F(FontNetwork, AFontIsAskedForThreeTimesAndItsInfoFileFetchedOnce)
{
    Connect();
    for (int i = 0; i < 4; ++i)
        Network()->FetchFontInfoByID(kSelfUin, 9);
    EXPECT_EQ(Sent(2).size(), 3u);

    const Offer info = Publish("/info", "<fonts>" + FontXml(9, PublishPackage(9)) + "</fonts>");
    Reply("02 00 00 27 11 00 00 00 09 01 00 00 01 00", info, "", "00");
    EXPECT_TRUE(Logged(L"CZKCFFontInfoFetcher::OnRecvReply------cResult：1,dwErrorCode:256"));
    EXPECT_FALSE(Logged(L"开始配置文件下载"));

    AnnounceFont9({info.strUrl, kWrongHash});
    ASSERT_TRUE(WaitForLog(L"ID:9,哈希校验失败"));
    AnnounceFont9(info);
    EXPECT_TRUE(Logged(L"本次登录过程不再下载,ID:9"));
    EXPECT_THAT(Downloads(), ElementsAre("/info"));

    CComQIPtr<IHostExtensionBase>(Network())->Uninitialize();
    Network()->FetchFontInfoByID(kSelfUin, 9);
    EXPECT_EQ(Sent(2).size(), 4u);
}

TEST_F(FontNetwork, RecentFontsComeFromTheServerAndGoBackOnceTheUserPicksOne)
{
    Connect();
    Network()->FetchHistory();
    EXPECT_THAT(Sent(3), ElementsAre(Bytes("03 00 00 27 11")));
    m_server.Reply(kFonts,
                   Bytes("03 00 00 27 11 00 00 00 00 00 00 04 00 00 00 01 00 00 00 02 00 00 01 03 00 00 00 02"));
    EXPECT_THAT(RecentFonts(), ElementsAre(1, 0x103, 2));

    Network()->UploadHistory();
    Storage()->UpdateRecentused(4, TRUE);
    Network()->UploadHistory();
    EXPECT_THAT(Sent(4), ElementsAre(Bytes("04 00 00 27 11 00 03 00 00 01 03 00 00 00 02 00 00 00 04")));

    m_server.Reply(kFonts, Bytes("04 00 00 27 11 02 00 00 00 07"));
    EXPECT_TRUE(Logged(L"CZKCFHistoryUpload::OnRecvReply------cResult：2,dwErrorCode:7"));
}

TEST_F(FontNetwork, AHistoryReplyEndsWithItsCountOrItsBytes)
{
    const std::pair<std::string_view, FontIDs> cases[] = {
        {"03 00 00 27 11 01 00 00 00 00 00 01 00 00 00 05", {}}, // a failure
        {"04 00 00 27 11 00 00 00 00 00", {}},                   // another sub-command
        {"03 00 00 27 11 00 00 00 00 00 00 00", {}},
        {"03 00 00 27 11 00 00 00 00 00 00 01 00 00 00 05 00 00 00 06", {5}},
        {"03 00 00 27 11 00 00 00 00 00 FF FF 00 00 00 07 00 00", {5, 7}},
    };
    Connect();
    for (const auto& [reply, expected] : cases)
    {
        Network()->FetchHistory();
        m_server.Reply(kFonts, Bytes(reply));
        EXPECT_EQ(RecentFonts(), expected) << reply;
    }
    EXPECT_FALSE(Logged(L"HistoryID：0"));
}

TEST_F(FontNetwork, PackagesGoByPriorityAndThenByAge)
{
    Connect();
    CZKCFPackageFetcher fetcher;
    const std::pair<DWORD, int> tasks[] = {{1, 100}, {2, 100}, {3, 200}, {4, 100}, {2, 300}, {5, 200}, {1, 10}};
    for (const auto& [dwFontID, nPriority] : tasks)
    {
        const Offer package = PublishPackage(dwFontID);
        fetcher.AddFetchTask(dwFontID, nPriority, package.strUrl, GetFontPackagePath(dwFontID), package.strHash);
    }

    // The running task isn't in the queue, so its font can be added again.
    ASSERT_TRUE(WaitFor([&] { return Downloads().size() == 6; }));
    EXPECT_THAT(Downloads(), ElementsAre("/1.zip", "/3.zip", "/5.zip", "/2.zip", "/4.zip", "/1.zip"));
}

TEST_F(FontNetwork, LoggingOutInTheMiddleOfADownloadIsHarmless)
{
    Login();
    m_server.Http().Hold("/9.zip");
    AnnounceList(Publish("/list", ListXml(FontXml(9, PublishPackage(9)))));
    ASSERT_TRUE(WaitFor([&] { return Downloads().size() == 2; }));
    Network()->FetchHistory();

    Logout();
    m_server.Http().Release("/9.zip");
    Connect();

    EXPECT_FALSE(IsFontConfigExist(9));
}
} // namespace
