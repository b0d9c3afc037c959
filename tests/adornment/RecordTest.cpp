/*
 * Checks the record kept for each user: which IDs it accepts, which values outlast a restart, how
 * often it is written, and how the margins in a package's configuration become a grid. Values are
 * set through the record's own methods and read back, in part after a logout and a new login. Some
 * tests place files at the paths that an ID leads to, so that the answer depends on the ID or the
 * configuration alone.
 */
#include "AdornTest.h"

#include "AdornData.h"
#include "AdornHelper.h"

using AdornRecord = AdornTest;

TEST(AdornIds, OnlyPlainNamesAndNumbersAbove100AreValid)
{
    // 101 is the lowest valid number. The last one does not fit into 32 bits and must still count
    // as above 100.
    for (const LPCWSTR pszId : {L"101", L"abc", L"a.b c", L"皮肤", L"99999999999"})
        EXPECT_TRUE(AdornHelper::IsValidAdornIdStr(pszId)) << pszId;
    // Besides low numbers and separators, names made of nothing but dots and spaces are refused,
    // and so is a control character such as the tab.
    for (const LPCWSTR pszId : {L"", L"0", L"100", L"..", L". .", L" ", L"..\\..\\x", L"a/b", L"C:x", L"a\tb"})
        EXPECT_FALSE(AdornHelper::IsValidAdornIdStr(pszId)) << pszId;
}

TEST_F(AdornRecord, AllButTheServerStampSurvivesARestart)
{
    Login();
    int nHostType = 0;
    // Starts as 7 so that the 0 below proves that the getter writes its result even when it
    // answers S_FALSE.
    DWORD dwValue = 7;
    EXPECT_EQ(Record(kMemberUin)->GetHostSkinType(&nHostType), S_FALSE);
    EXPECT_EQ(nHostType, 2011);
    EXPECT_EQ(Record(kMemberUin)->GetVersion(&dwValue), S_FALSE);
    EXPECT_EQ(dwValue, 0u);
    // File types end at 4, so 5 is refused.
    EXPECT_EQ(Record(kMemberUin)->SetFileId(5, CZKBSTR(L"x")), E_INVALIDARG);

    Record(kMemberUin)->SetVersion(2);
    Record(kMemberUin)->SetLocalTS(500);
    Record(kMemberUin)->SetServerTS(600);
    Record(kMemberUin)->SetFileId(4, CZKBSTR(L"abc"));
    Adornments()->SetAdornHidden(kMemberUin, TRUE);
    Logout();

    Login();
    const AdornState state = ReadAdornState(Record(kMemberUin));
    // The stamp 600 from the server is back to 0, so the new session has to learn it again.
    EXPECT_EQ(std::tie(state.dwVersion, state.dwLocalTS, state.dwServerTS), std::tuple(2u, 500u, 0u));
    EXPECT_EQ(ReadFileId(Record(kMemberUin), 4), L"abc");
    EXPECT_TRUE(IsAdornHidden(Adornments(), kMemberUin));
    EXPECT_EQ(ReadFileId(Record(kPlainUin), 4), L"");
}

TEST_F(AdornRecord, ManyRecordsAreSavedInOneWrite)
{
    Login();
    size_t nWrites = 0;
    // The rule serves as a counter: it returns false, so no call is made to fail, and it counts
    // those on the record file.
    Diagnostics::SetFailureRule([&](Call, std::wstring_view detail) {
        nWrites += detail.ends_with(L"Adornment.dat");
        return false;
    });

    for (DWORD dwUin = 20'000; dwUin < 20'200; ++dwUin)
        Record(dwUin)->SetLocalTS(dwUin);
    // The 200 changes are counted from here. Two seconds later they must have led to a single
    // write, and the logout must add none because nothing has changed since.
    const size_t nBeforeSaving = nWrites;
    Advance(2000);
    EXPECT_EQ(nWrites, nBeforeSaving + 1);
    Logout();
    EXPECT_EQ(nWrites, nBeforeSaving + 1);
    // The rule refers to the local nWrites, so it has to go before this function ends.
    Diagnostics::SetFailureRule(nullptr);
}

TEST_F(AdornRecord, WithoutTheDataTreeThereIsNone)
{
    Login();
    FailService(__uuidof(IDataTreeService));
    BOOL bHidden = FALSE;
    EXPECT_EQ(Adornments()->GetAdornHidden(kMemberUin, &bHidden), E_FAIL);
    // When the setting cannot be read, the adornment counts as hidden.
    EXPECT_TRUE(bHidden);
    EXPECT_EQ(GetAdornment(kMemberUin), E_FAIL);

    const auto spRecord = CComObject<CAdornData>::Create();
    DWORD dwValue = 0;
    EXPECT_EQ(spRecord->Init(kMemberUin), E_FAIL);
    EXPECT_EQ(spRecord->GetVersion(&dwValue), E_INVALIDARG);
    EXPECT_EQ(spRecord->GetLocalTS(&dwValue), E_ACCESSDENIED);
    // The server stamp can still be read although Init has failed, which fits that it is not kept
    // over a restart.
    EXPECT_EQ(spRecord->GetServerTS(&dwValue), S_OK);
}

TEST_F(AdornRecord, MarginsBecomeAGridInsideThePicture)
{
    // The picture counts as 540 by 490, and right and bottom are measured from its far edges: 540
    // - 30 is 510, and 490 - 40 is 450. Edges stay between 1 and 539 or 489. In the fourth case
    // 540 - 300 is 240, left of 300, so the right edge becomes 301. Cases that cannot be read have
    // an empty grid.
    const std::pair<std::string, std::array<LONG, 4>> kCases[] = {
        {"<g left='10' top='20' right='30' bottom='40'/>", {10, 20, 510, 450}},
        {"<g left='0' top='0' right='0' bottom='0'/>", {1, 1, 539, 489}},
        {"<g left='600' top='489' right='5' bottom='0'/>", {539, 489, 539, 489}},
        {"<g left='300' top='1' right='300' bottom='600'/>", {300, 1, 301, 489}},
        {"<g left='ten' top='20' right='30' bottom='40'/>", {}},
        {"<g left='10' top='20' right='30' bottom=''/>", {}},
        {"<g left=", {}},
    };

    Login();
    const auto spRecord = Record(kMemberUin);
    spRecord->SetFileId(0, CZKBSTR(L"777"));
    // An empty file will do, so the size used for the grid does not come from the picture.
    WriteTestFile(L"GlobalDataMisc:LumoVip\\Adornment\\777\\aio.png", "");
    for (const auto& [config, grid] : kCases)
    {
        WriteTestFile(L"GlobalDataMisc:LumoVip\\Adornment\\777\\aio_config.xml", config);
        CZKStringW strPicture;
        // The 7s would show up below if a call without a grid left its outputs untouched.
        BOOL bHasGrid = 7;
        RECT rc{7, 7, 7, 7};
        EXPECT_EQ(spRecord->GetAdornInfo(0, strPicture.Receive(), &bHasGrid, &rc), grid[0] ? S_OK : S_FALSE) << config;
        EXPECT_EQ(bHasGrid, grid[0] != 0);
        EXPECT_THAT(grid, testing::ElementsAre(rc.left, rc.top, rc.right, rc.bottom));
        // The path is given in every case, because a broken configuration costs the grid but not
        // the picture.
        EXPECT_EQ(strPicture, L"GlobalDataMisc:LumoVip\\Adornment\\777\\aio.png");
    }
}

TEST_F(AdornRecord, AStoredIdCannotReachOutsideItsFolder)
{
    Login();
    // This is where the ID .. would lead from the Adornment folder. As the file exists, the
    // failure below is due to the ID and not to a missing picture.
    WriteTestFile(L"GlobalDataMisc:LumoVip\\aio.png", "");
    Record(kMemberUin)->SetFileId(0, CZKBSTR(L".."));
    BOOL bReady = FALSE;
    EXPECT_EQ(Record(kMemberUin)->IsPictureReady(0, &bReady), E_FAIL);
}
