#include "WelcomeTipTest.h"

#include <plugin/WindowServices.h>

using namespace testing;

namespace
{
CElementRef InTip(LPCWSTR pszName)
{
    return Ui::FindIn(L"TipWindow", pszName);
}

bool ShowsPersonalImage()
{
    const CElementRef holder = InTip(L"PersonalImage");
    return holder && !holder->Children().empty() && holder->Children().front()->IsShown();
}
} // namespace

TEST_F(WelcomeTip, EachMembershipGetsItsVariant)
{
    const struct
    {
        Membership membership;
        LPCWSTR pszVariant;
        LPCWSTR pszTime;
        Actions reports;
    } cases[] = {
        {Membership::Member, L"VipTipFrame", L"1 May         9:30", {}},
        {Membership::Semi, L"SemiVipTipFrame", L"1 May         9:30", {L"0x80018a7"}},
        {Membership::None, L"NonVipTipFrame", L"9:30", {L"0x80018a6", L"0x80018a7"}},
    };

    m_server.Self().mapValues[L"strActiveDayTip"] = L"Active";
    SetOwnValue(L"wCurActDays", 460);
    SetOwnValue(L"wNextExpDays", 11);
    Login();
    for (const auto& [membership, pszVariant, pszTime, reports] : cases)
    {
        SCOPED_TRACE(PrintToString(pszVariant));
        Become(membership);
        Show(MakeFullTipReply());
        ASSERT_TRUE(Tip());
        EXPECT_THAT(Ui::Texts(pszVariant),
                    IsSupersetOf<std::wstring>({L"Alice (10001)", L"Lv 20", L"460天", L"11天", L"Last: Oslo", pszTime,
                                                L"Now:", L"Lima", L"  A tip", L"Go"}));
        EXPECT_EQ(Ui::Tooltip(L"LumoLevel_ActiveDays"), L"Active");
        EXPECT_EQ(Ui::Tooltip(L"VipTipThisLoginText"), L"Peru");
        EXPECT_EQ(ShowsPersonalImage(), membership != Membership::None);
        EXPECT_EQ(InTip(L"SafeImage") != nullptr, membership != Membership::None);
        EXPECT_TRUE(InTip(L"CaptionIcon"));

        Ui::CloseFrame(Tip());
        EXPECT_EQ(TakeActions(), reports);
    }
}

TEST_F(WelcomeTip, FlagsColourTheLoginLines)
{
    const struct
    {
        BYTE cFlag;
        ARGB color;
        bool bUnderlined;
    } cases[] = {{0x60, 0xFF808080, true}, {0x20, 0xFFEB2C00, false}, {0x40, 0xFF000000, false}};

    Login();
    for (const auto& [cFlag, color, bUnderlined] : cases)
    {
        Show(MakeTipReply({{0x11, L"Oslo", cFlag}, {0x10, L"Last:"}, {0x30, L"Now:"}, {0x31, L"Lima", cFlag}}));
        ASSERT_TRUE(Tip());
        EXPECT_EQ(Ui::Text(L"VipTipLastLogin"), L"Last:");
        for (const LPCWSTR pszLine : {L"VipTipLastLogin", L"VipTipTimeText", L"VipTipThisLogin"})
            EXPECT_EQ(InTip(pszLine)->Look().text.color, color) << pszLine;
        EXPECT_EQ(InTip(L"VipTipThisLoginText")->Look().text.bUnderline, bUnderlined);
    }
}

TEST_F(WelcomeTip, MembersIconGoesByTheLevel)
{
    Login();
    for (const DWORD dwLevel : {11, 12, 0})
    {
        SetOwnValue(kKeyVipLevel, dwLevel);
        Show(MakeFullTipReply());
        ASSERT_TRUE(Tip());
        EXPECT_EQ(InTip(L"CaptionIcon") != nullptr, dwLevel != 12);
        EXPECT_EQ(Logged(L"服务器数据出错，请server跟进"), dwLevel == 0);
    }
}

TEST_F(WelcomeTip, LinksOpenTheirPagesAndReport)
{
    const struct
    {
        Membership membership;
        LPCWSTR pszElement;
        Actions actions;
    } cases[] = {
        {Membership::Member, L"VipVariant", {L"client http://127.0.0.1:1/button []"}},
        {Membership::Member, L"viptiptext", {L"client http://127.0.0.1:1/tip []"}},
        {Membership::Member, L"VipTipThisLoginText", {L"client http://127.0.0.1:1/place []"}},
        {Membership::Member, L"VipTipChangeLoginText", {L"client http://127.0.0.1:1/place []"}},
        {Membership::Member, L"MyLevelPre", {L"0x80018ac", L"client /vip/levels []"}},
        {Membership::Member, L"VipTipLumoLevel", {L"client /vip/login-help []"}},
        {Membership::Member, L"HeadImage", {L"0x80018a8"}},
        {Membership::Member, L"TipsLumoLevel", {L"0x80018a9", L"0x8001937"}},
        {Membership::Member, L"SafeEntry", {L"client /vip/safety [default]", L"D92D2BF5-FCF0-4ACE-96D1-212D95B1DE34"}},
        {Membership::Semi, L"SemiVipEntry", {L"client /vip/trial []"}},
        {Membership::None, L"VipEntry", {L"client /vip/page?where=535&SIGNED []"}},
        {Membership::None,
         L"SafeEntry",
         {L"client /vip/safety [default]", L"48ED975C-E873-46F4-A741-59A5225C3E5C", L"0x80018ad"}},
        {Membership::None, L"LumoLevel_ActiveDays", {L"0x80018aa", L"0x8001937"}},
        {Membership::None, L"LumoLevel_RemainDays", {L"0x80018ab", L"0x8001937"}},
        {Membership::None, L"VipSetting", {}},
    };

    Login();
    std::optional<Membership> shown;
    for (const auto& [membership, pszElement, actions] : cases)
    {
        if (std::exchange(shown, membership) != membership)
        {
            Become(membership);
            Show(MakeFullTipReply());
            ASSERT_TRUE(Tip());
            TakeActions();
        }
        Ui::Click(InTip(pszElement));
        EXPECT_EQ(TakeActions(), actions) << pszElement;
    }
    EXPECT_TRUE(Ui::FindIn(L"InfoCard", L"LevelPage"));
    EXPECT_TRUE(Ui::FindIn(L"Settings", L"GeneralPage"));
}

TEST_F(WelcomeTip, LinksKeepTheirUrlsUntilABlockReplacesThem)
{
    Login();
    Show(MakeFullTipReply());
    ASSERT_TRUE(Tip());
    Show(MakeTipReply({{0x40, L"No URL"}}));
    ASSERT_TRUE(Tip());

    Ui::Click(L"viptiptext");
    Ui::Click(L"VipTipChangeLoginText");
    EXPECT_THAT(TakeActions(), ElementsAre(L"client http://127.0.0.1:1/place []"));
}

TEST_F(WelcomeTip, TagTakesALineOfTheTipUntilItIsClicked)
{
    m_server.Self().mapValues[L"strTipTag"] = L"News";
    Login();
    Show(MakeFullTipReply());
    ASSERT_TRUE(Tip());
    EXPECT_EQ(InTip(L"viptiptext")->Look().text.nMaxLines, 2);

    Ui::Click(L"News");
    EXPECT_THAT(TakeActions(), ElementsAre(L"0x8001d58", L"0x8001d59", L"client /vip/news []"));
    EXPECT_EQ(InTip(L"viptiptext")->Look().text.nMaxLines, 3);
}
