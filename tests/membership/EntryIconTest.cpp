#include "MembershipTest.h"

#include <plugin/ItemPoints.h>

using namespace testing;

namespace
{
constexpr WORD kCommand = 0x1B7;
constexpr WORD kPush = 0xC2;

// Unread messages, and the counters 99, 0 and 100.
constexpr char kReply[] = "01 00 00 27 11  00  00 00 00 00  00  01  00 00 00 63  00 00 00 00  00 00 00 64";
constexpr LPCWSTR kToolTipOfReply = L"Membership\n  New messages: 99\n  Offers for you: 99+";

class EntryIcon : public MembershipTest
{
protected:
    static bool HasRedPoint() { return Ui::Find(L"EntryRedPoint"); }
    static std::wstring ToolTip() { return Ui::Tooltip(L"EntryButton"); }
};
} // namespace

TEST_F(EntryIcon, ShowsTheReplyFollowsAPushAndClearsOnAClick)
{
    Login();
    EXPECT_THAT(m_server.Requests(kCommand),
                ElementsAre(Field(&CScriptedServer::Request::bufBody, Bytes("01 00 00 27 11"))));
    EXPECT_EQ(ToolTip(), L"Membership");
    EXPECT_FALSE(HasRedPoint());

    m_server.Reply(kCommand, Bytes(kReply));
    EXPECT_EQ(ToolTip(), kToolTipOfReply);
    EXPECT_TRUE(HasRedPoint());

    Sink<IExtItemEvents>(MainPanelEntryPoint)->OnItemCommand(nullptr, kItemCommandSave, nullptr, nullptr);
    EXPECT_TRUE(HasRedPoint());
    Ui::Click(L"EntryButton");
    EXPECT_THAT(TakeActions(), ElementsAre(L"client /vip/entry []", L"0x8001b9e"));
    EXPECT_EQ(ToolTip(), kToolTipOfReply);
    EXPECT_FALSE(HasRedPoint());

    // Whose uin the push names doesn't matter, and only a 1 gives the point.
    m_server.Push(kPush, Bytes("01 00 00 00 07  01  00 00 00 00  00 00 00 05  00 00 00 00"));
    EXPECT_EQ(ToolTip(), L"Membership\n  Gifts to open: 5");
    EXPECT_TRUE(HasRedPoint());
    m_server.Push(kPush, Bytes("01 00 00 27 11  02  FF FF FF FF  00 00 00 00  00 00 00 00"));
    EXPECT_EQ(ToolTip(), L"Membership\n  New messages: 99+");
    EXPECT_FALSE(HasRedPoint());
}

TEST_F(EntryIcon, BadRepliesAndPushesChangeNothing)
{
    m_server.OnCommand(kCommand, Bytes(kReply));
    Login();

    for (const char* pszReply :
         {"01 00 00 27 11  03  00 00 01 00  01  00  00 00 00 01  00 00 00 01  00 00 00 01", "02", "01 00 00 27 11  00"})
    {
        m_server.OnCommand(kCommand, Bytes(pszReply));
        RaiseEvent(&Host(), &ILoginCompleteEvents::OnFinalLoginOk, 0);
        m_server.Sync();
    }
    EXPECT_TRUE(Logged(L"CZKVipEntryMgr::OnRecvReply------cResult：3,dwErrorCode:256"));

    m_server.Push(kPush + 1, Bytes("01 00 00 27 11  00  00 00 00 01  00 00 00 01  00 00 00 01"));
    m_server.Push(kPush, Bytes("02 00 00 27 11  00  00 00 00 01  00 00 00 01  00 00 00 01"));
    EXPECT_FALSE(Logged(L"SysMsg decode error"));
    m_server.Push(kPush, Bytes("01 00 00 27 11  00  00 00 00 01  00 00"));
    EXPECT_TRUE(Logged(L"SysMsg decode error, time "));

    m_server.UpdateUser(kSelfUin); // has the panel ask for the icon again
    EXPECT_EQ(ToolTip(), kToolTipOfReply);
    EXPECT_TRUE(HasRedPoint());
}

TEST_F(EntryIcon, AGuestHasNoneButAUserOnTrialHas)
{
    Become(Membership::None);
    Login();
    EXPECT_FALSE(Ui::Find(L"EntryButton"));
    EXPECT_THAT(m_server.Requests(kCommand), IsEmpty());
    EXPECT_TRUE(Logged(L"非会员登录，不拉取数据"));
    Logout();

    Become(Membership::Semi);
    Login();
    EXPECT_EQ(Ui::Text(L"EntryButton"), L"Membership");
    EXPECT_THAT(m_server.Requests(kCommand), SizeIs(1));

    CComPtr<IZKData> spItem;
    EXPECT_EQ(Sink<IExtItemEvents>(MainPanelEntryPoint)->OnGetItemProperties(nullptr, 0, nullptr, &spItem), S_OK);
    EXPECT_EQ(ReadStr(spItem, L"texture"), L"LumoVipres:vip\\MainPanelLogo.png");
    EXPECT_FALSE(ReadData(spItem, L"itemData"));
}
