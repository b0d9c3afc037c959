#include "AdornDownloadQueue.h"
#include "AdornTest.h"
#include "FailingAllocations.h"

#include <basekit/Convert.h>

using namespace testing;
using AdornFetch = AdornTest;

TEST_F(AdornFetch, EverybodysStampsAreAskedForOnceThreeSecondsAfterLogin)
{
    // The answer holds two entries for the same user, 0x2712 or 10002: first stamp 0x65, then
    // 0x01020304. The later entry is the one that must remain.
    m_server.OnCommand(kCommand, Bytes("01 00 0002 00002712 00000065 00002712 01020304"));
    Login();
    // One millisecond short of the three seconds, nothing may have been sent.
    Advance(2999);
    EXPECT_THAT(Bodies(1), IsEmpty());

    Advance(1);
    // One packet asks for two users: the count 0002, then 0x2711 (10001, the own number) and
    // 0x2712 (10002).
    EXPECT_THAT(Bodies(1), ElementsAre(Bytes("01 0002 00002711 00002712")));
    EXPECT_EQ(ReadAdornState(Record(kMemberUin)).dwServerTS, 0x01020304u);
    EXPECT_THAT(TakeReports(), Contains(L"B919644B-4F49-49B1-8ACA-611EE9AEF554"));

    // A login completed again in the same session must not start a second round.
    CompleteLogin();
    Advance(3000);
    EXPECT_THAT(Bodies(1), SizeIs(1));
}

TEST_F(AdornFetch, StampsGoInPacketsOfAHundred)
{
    // These 199 friends, the user and the one member make 201 stamps, so they need packets of 100,
    // 100 and 1.
    for (DWORD dwUin = 20'000; dwUin < 20'199; ++dwUin)
        m_server.users[dwUin] = {.strName = L"Friend", .setVasFlags = {kVasFlagAdornment}};
    LoginAndFetch();
    // A full packet is 1 type byte, 2 count bytes and 100 times 4 bytes, 403 in all. The last one
    // carries 0x4EE6, which is 20198, the highest friend.
    EXPECT_THAT(Bodies(1), ElementsAre(SizeIs(403), SizeIs(403), Bytes("01 0001 00004EE6")));
    EXPECT_TRUE(Logged(L"package number: 3"));
}

TEST_F(AdornFetch, AStampThatDoesNotComeIsNotAskedForAgain)
{
    // An empty handler leaves the request unanswered, so the stamp stays under way until the test
    // replies by hand.
    m_server.OnCommand(kCommand, CScriptedServer::Handler());
    Login();
    EXPECT_EQ(GetAdornment(kMemberUin), ADORN_E_FETCHING);
    EXPECT_THAT(Bodies(1), ElementsAre(Bytes("01 0001 00002712")));
    // 0x2A is the 42 of the log line. After this error the contact counts as having no adornment,
    // and asking again sends no packet.
    m_server.Reply(kCommand, Bytes("01 01 0000002A"));
    EXPECT_TRUE(Logged(L"CS response error in return value, error code: 42"));

    EXPECT_EQ(GetAdornment(kMemberUin), ADORN_E_NONE);
    EXPECT_THAT(Bodies(1), SizeIs(1));

    Advance(13'000);
    EXPECT_THAT(TakeReports(),
                ElementsAre(L"59BAAAD6-8BA6-4AE5-8457-3B597A5E0A93", L"396DFE76-6F38-4A14-835B-6877B67F3166"));
}

TEST_F(AdornFetch, WhatCannotBeShownIsRefusedAtOnce)
{
    Login();
    EXPECT_EQ(GetAdornment(0), E_INVALIDARG);
    EXPECT_EQ(GetAdornment(kMemberUin, 5), E_INVALIDARG);
    EXPECT_EQ(GetAdornment(kOwnCardUin, AdornType_Skin), E_INVALIDARG);
    // A contact without the adornment flag is turned down from what the client already knows,
    // which is why no stamp request follows.
    EXPECT_EQ(GetAdornment(kPlainUin), ADORN_E_NONE);
    EXPECT_EQ(Adornments()->SetAdornHidden(kPlainUin, TRUE), E_ACCESSDENIED);
    EXPECT_THAT(Bodies(1), IsEmpty());
}

TEST_F(AdornFetch, OnlyWellFormedPushesCount)
{
    Login();
    // Three pushes are wrong in one way each: another push type, another leading byte, and a stamp
    // of two bytes where four are needed. None may touch the stored stamp.
    m_server.Push(0xB1, Bytes("01 00002712 00000200"));
    m_server.Push(0xB0, Bytes("02 00002712 00000200"));
    m_server.Push(0xB0, Bytes("01 00002712 0002"));
    EXPECT_EQ(ReadAdornState(Record(kMemberUin)).dwServerTS, 0u);
    EXPECT_TRUE(Logged(L"SysMsg decode error"));

    // The same body is taken under 0xCF, so the refusals above were not due to the user or the
    // stamp.
    m_server.Push(0xCF, Bytes("01 00002712 00000200"));
    EXPECT_EQ(ReadAdornState(Record(kMemberUin)).dwServerTS, 0x200u);
}

TEST_F(AdornFetch, FourListsAtATimeAndASharedPackageOnce)
{
    // 20006 stands fifth, so it is the first one that has to wait while four lists are under way.
    const std::vector<DWORD> vecUins{20'001, 20'002, 20'003, 20'004, 20'006, 20'005};
    for (const DWORD dwUin : vecUins)
    {
        m_server.users[dwUin] = {.strName = L"Friend", .setVasFlags = {kVasFlagAdornment}};
        Wear(dwUin, "1001", kRed);
    }
    LoginAndFetch();

    for (const DWORD dwUin : vecUins)
        GetAdornment(dwUin);
    EXPECT_TRUE(Logged(L"20004 - Add a new task"));
    EXPECT_FALSE(Logged(L"20006 - Add a new task"));

    for (const DWORD dwUin : vecUins)
        ASSERT_TRUE(WaitForLog(CZKStringW::Format(L"%lu - CallExt::OnDataFetchedEvt", dwUin).View()));
    // Every friend needs an own list, but all six name package 1001, which is fetched and unpacked
    // once.
    EXPECT_EQ(HttpCount(kListPath), 6u);
    EXPECT_EQ(HttpCount("/package"), 1u);
    EXPECT_THAT(ListTree(L"GlobalDataMisc:LumoVip\\Adornment"),
                ElementsAre("1001/", "1001/aio.png", "1001/aio_config.xml"));

    const std::string key = Util::Convert::Utf8FromWS(m_server.Signature().View());
    EXPECT_THAT(m_server.Http().Requests(kListPath),
                Contains(Field(&HttpRequest::query, "uin=10001&key=" + key + "&of=20001")));
}

TEST_F(AdornFetch, AListWithUnusableEntriesFetchesOnlyTheGoodOne)
{
    // The first ID leads out of the folder, the mini card entry lacks what a URL needs, and 100 is
    // not a valid number. That leaves the entry with the ID abc.
    SetFileList(kMemberUin, "<list version='1'>" + Offer("aio", "..\\..\\x", kRed) + Offer("selfinfo", "abc", kRed) +
                                "<adorn_mininfo file_id='1001'/>" + Offer("skin", "100", kRed) + "</list>");
    LoginAndFetch();
    for (const BYTE cType : {0, 1, 2})
        GetAdornment(kMemberUin, cType);

    ASSERT_TRUE(WaitForLog(L"OnDataFetchedEvt(), AdornType: 1"));
    EXPECT_EQ(HttpCount("/package"), 1u);
    for (const BYTE cType : {0, 2, 3})
        EXPECT_EQ(ReadFileId(Record(kMemberUin), cType), L"");
    EXPECT_TRUE(Logged(L"10002- GetUrl failed for adornment - MININFO, xml analyze error!"));
}

TEST_F(AdornFetch, AFailedListIsAskedForAgainButAFailedPackageIsNot)
{
    // The stamp is set without a file list behind it, so the first request for the list ends in
    // 404.
    m_mapStamps[kMemberUin] = 500;
    LoginAndFetch();
    TakeReports();
    GetAdornment(kMemberUin);
    ASSERT_TRUE(WaitForLog(L"10002 - http-downloader error callback, err-code: 404"));

    SetFileList(kMemberUin, "<list");
    GetAdornment(kMemberUin);
    ASSERT_TRUE(WaitForLog(L"Can't analyze downloaded xml file"));

    Wear(kMemberUin, "1001", kRed);
    // The list is good this time, but the body of its package cannot be unzipped.
    m_server.Http().SetReply("/package/aio/" + std::to_string(kRed), {.body = "no zip"});
    GetAdornment(kMemberUin);
    ASSERT_TRUE(WaitForLog(L"failed at unzip package"));

    // The failed package's URL is remembered for the session: the answer is still that it is being
    // fetched, but the log shows that the repeated task was noticed.
    EXPECT_EQ(GetAdornment(kMemberUin), ADORN_E_FETCHING);
    EXPECT_TRUE(Logged(L"Has detected repeat url task"));
    EXPECT_THAT(TakeReports(),
                ElementsAre(L"48D2827F-94F0-4285-8F31-EE125122FB93", L"1AA88305-2D62-4A8C-938C-7ED4BAA24E15",
                            L"1AA88305-2D62-4A8C-938C-7ED4BAA24E15", L"6ABDF114-D4CA-4520-946E-00809969E246"));
}

TEST_F(AdornFetch, ShuttingDownCancelsWhatIsUnderWay)
{
    Wear(kMemberUin, "1001", kRed);
    // The held request keeps the list under way across the logout. Releasing it afterwards must
    // not lead to a callback.
    m_server.Http().Hold(kListPath);
    LoginAndFetch();
    OpenChat(kMemberUin);
    ASSERT_TRUE(WaitFor([&] { return HttpCount(kListPath) == 1; }));
    Logout();
    m_server.Http().Release(kListPath);
    EXPECT_FALSE(Logged(L"Url fetcher call back"));
}

TEST_F(AdornFetch, TheServerCanSwitchTheFeatureOff)
{
    // Cleared before the login, because the client then decides whether to offer the switch and
    // ask for stamps.
    m_server.controlBits.clear();
    Wear(kMemberUin, "1001", kRed);
    LoginAndFetch();
    EXPECT_FALSE(Ui::FindIn(OpenChat(kMemberUin), L"switch_button"));
    EXPECT_EQ(ReadAdornState(Record(kMemberUin)).dwServerTS, 0u);
}

namespace
{
// Stands for either fetcher: it takes every download for started, and remembers the order.
class CRecordingQueue : public CAdornDownloadQueue<DWORD>
{
public:
    CRecordingQueue() : CAdornDownloadQueue({.pszLogPrefix = L"[TEST]"}) {}

    using CAdornDownloadQueue::Enqueue;

    std::vector<DWORD> vecStarted;

private:
    bool StartDownload(const DWORD& dwTask, CZKHttpDownload&) override
    {
        // Nothing ever reports the end of a download here, so a task that has been started stays
        // under way.
        vecStarted.push_back(dwTask);
        return true;
    }

    void OnDownloaded(const DWORD&, CZKHttpDownload&) override {}
    void OnDownloadFailed(const DWORD&, DWORD) override {}
};
} // namespace

using AdornQueue = RuntimeTest;

TEST_F(AdornQueue, OutOfMemoryTheQueueStopsAndTheTaskWaitsForTheNextTurn)
{
    CRecordingQueue queue;
    {
        // The failing lasts as long as this block, and is aimed at the allocation of the download
        // object. Task 7 is accepted, but cannot be started.
        const CFailingAllocations failing(sizeof(CZKHttpDownload));
        EXPECT_NO_THROW(queue.Enqueue(7));
        EXPECT_EQ(failing.FailedCount(), 1u);
    }
    EXPECT_THAT(queue.vecStarted, IsEmpty());

    queue.Enqueue(3);
    // The newer task 3 starts first, then the 7 that was left waiting. It was neither lost nor
    // started twice.
    EXPECT_THAT(queue.vecStarted, ElementsAre(3, 7));
}
