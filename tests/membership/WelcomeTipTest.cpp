#include "WelcomeTipTest.h"

#include "hublink/History.h"
#include "tip/VipTipService.h"

#include <basekit/Timer.h>

using namespace testing;

namespace
{
// The title "$1好$2", the button "Go" without a URL, nine seconds, and the tip "Hi" with the URL "u" and the tool tip
// "t".
constexpr char kHandWrittenReply[] = "04  01 00 05 00 24 00 31 59 7D 00 24 00 32"
                                     "    02 00 06 02 00 47 00 6F 00"
                                     "    03 00 04 00 00 00 09"
                                     "    40 00 0C 00 02 00 48 00 69 01 00 75 01 00 74";
constexpr size_t kBytesBeforeBlocks = 30;
} // namespace

void WelcomeTip::Show(const CZKBuffer& bufReply)
{
    m_server.OnCommand(kTipCommand, bufReply);
    EXPECT_EQ(Service<IZKVipTipMgr>()->RequestLoginTips(0), S_OK);
    m_server.Sync();
}

CComPtr<CFrame> WelcomeTip::Tip()
{
    Runtime::RunUntilIdle();
    return Ui::FindFrame(L"TipWindow");
}

TEST_F(WelcomeTip, RequestTellsTheMembershipAndTheLastLogin)
{
    const std::string zone = ToText(CZKBuffer{static_cast<BYTE>(NLS::GetTimeOffsetUTC() / 60)});
    const struct
    {
        Membership membership;
        const char* pszHead;
        const char* pszTail;
    } cases[] = {
        {Membership::Member, "04 02 01  00 00 00 00  00 00 00 00", "01  00 00"},
        {Membership::Semi, "04 02 04  00 00 00 00  00 00 00 00", "01  00 04 60 00 00 01"},
        {Membership::None, "04 02 00  00 00 00 00  00 00 00 00", "01  00 04 60 00 00 02"},
    };

    m_server.dwTime = 0x60000000;
    for (const auto& [membership, pszHead, pszTail] : cases)
    {
        ++m_server.dwTime;
        Become(membership);
        Login();
        EXPECT_EQ(m_server.Requests(kTipCommand).back().bufBody,
                  ToBytes(ToText(Bytes(pszHead)) + zone + ToText(Bytes(pszTail))));
        Logout();
    }
}

TEST_F(WelcomeTip, ReplyAfterTheLoginShowsAtOnceAndForItsTime)
{
    Login();
    Ui::Unhover();
    EXPECT_FALSE(Tip());

    m_server.Reply(kTipCommand, Bytes(kHandWrittenReply));
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Ui::Text(Tip()), L"10001好");
    EXPECT_EQ(Ui::Text(L"VipVariant"), L"Go");
    EXPECT_EQ(Ui::Text(L"viptiptext"), L"  Hi");
    EXPECT_EQ(Ui::Tooltip(L"viptiptext"), L"t");

    Advance(8999);
    EXPECT_TRUE(Tip());
    Advance(1);
    EXPECT_FALSE(Tip());
}

TEST_F(WelcomeTip, ReplyBeforeTheLoginWaitsForItAndShowsOnce)
{
    Connect();
    Show(MakeFullTipReply());
    EXPECT_FALSE(Tip());
    EXPECT_THAT(History::List(), IsEmpty());

    m_server.OnCommand(kTipCommand, CScriptedServer::Handler());
    CompleteLogin();
    ASSERT_TRUE(Tip());
    Advance(3'600'000);
    Ui::CloseFrame(Tip());

    RaiseEvent(&Host(), &ILoginCompleteEvents::OnFinalLoginOk, 0);
    EXPECT_FALSE(Tip());
    EXPECT_THAT(History::List(), SizeIs(1));
}

TEST_F(WelcomeTip, CutOffReplyShowsNothingAndHarmsNothing)
{
    Login();
    const CZKBuffer bufWhole = Bytes(kHandWrittenReply);
    for (size_t cb = 0; cb < bufWhole.size(); ++cb)
    {
        if (cb == kBytesBeforeBlocks) // a whole reply, without blocks
            continue;

        Show({bufWhole.begin(), bufWhole.begin() + cb});
        EXPECT_FALSE(Tip()) << cb;
    }
    Show(Bytes("05 01 00 00"));
    EXPECT_FALSE(Tip());
    EXPECT_THAT(History::List(), IsEmpty());

    Show(bufWhole);
    EXPECT_TRUE(Tip());
}

TEST_F(WelcomeTip, SwitchedOffInTheSettingsItLeavesOnlyTheMessage)
{
    Login();
    Client().Windows().OpenSettingsPage(nullptr, kGeneralSettingsPage);
    EXPECT_TRUE(Ui::IsChecked(L"WelcomeTipSwitch"));
    Ui::Click(L"WelcomeTipSwitch");
    Ui::Click(L"SettingsOk");
    Logout();

    m_server.OnCommand(kTipCommand, MakeFullTipReply());
    Login();
    EXPECT_FALSE(Tip());
    EXPECT_THAT(History::List(), SizeIs(1));
}

TEST_F(WelcomeTip, MessageHoldsTheBlocksAndIsForMembersOnly)
{
    std::tm noon{.tm_min = 5, .tm_hour = 12, .tm_mday = 3, .tm_mon = 1, .tm_year = 2024 - 1900, .tm_isdst = -1};
    m_server.dwTime = static_cast<DWORD>(std::mktime(&noon));
    Login();
    Show(MakeFullTipReply());
    ASSERT_TRUE(Tip());
    Show(MakeTipReply({{0x40, L"One\r\nTwo"}}));
    ASSERT_TRUE(Tip());
    Become(Membership::Semi);
    Show(MakeFullTipReply());
    ASSERT_TRUE(Tip());

    const std::vector<History::Entry> vecEntries = History::List();
    ASSERT_THAT(vecEntries, SizeIs(2));
    const History::Entry& entry = vecEntries[0];
    EXPECT_EQ(entry.strFolder + L"/" + entry.strSession + L"/" + entry.strKind, L"system/0/2");
    EXPECT_EQ(entry.dwSender, 10000U);
    EXPECT_EQ(ReadStr(entry.spExtra, L"strURL"), L"http://127.0.0.1:1/tip");
    EXPECT_EQ(ReadStr(entry.spExtra, L"CSBUF_0x4c_TipContent"),
              L"A tip\r\n\r\nLast: Oslo  1 May         9:30\r\nThis login: Lima  2024/02/03 12:05");
    EXPECT_EQ(ReadStr(vecEntries[1].spExtra, L"strURL"), L"");

    Client().Windows().ShowHistory();
    EXPECT_THAT(
        Ui::Texts(L"HistoryList"),
        IsSupersetOf(
            {L"Welcome to Lumo Membership\r\nA tip\r\n\r\nLast: Oslo1 May         9:30\r\nLima 2024/02/03 12:05",
             L"Welcome to Lumo Membership\r\nOne\r\nTwo\r\n\r\n 2024/02/03 12:05"}));
}

TEST_F(WelcomeTip, AnyOneHostCallMayFail)
{
    Login();
    for (size_t nCall = 1; nCall == 1 || !FailedCalls().empty(); ++nCall)
    {
        StopFailing();
        const CComPtr<IZKVipTipMgr> spTips = Service<IZKVipTipMgr>();
        m_server.OnCommand(kTipCommand, MakeFullTipReply());
        FailNthCall(nCall);
        spTips->RequestLoginTips(0);
        m_server.Sync();
        Runtime::RunUntilIdle();
    }
    EXPECT_TRUE(Tip());
}
