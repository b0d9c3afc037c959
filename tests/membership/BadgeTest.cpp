#include "AutoChangeHeadProvider.h"
#include "MembershipTest.h"

#include <plugin/ItemPoints.h>
#include <plugin/UserElements.h>

using namespace testing;

namespace
{
class Badge : public MembershipTest
{
protected:
    HRESULT ClickBadge(REFGUID kind, DWORD dwUin, DWORD dwPlace, UINT_PTR nCommand = 0)
    {
        return Sink<IExtItemEvents>(VasFlagPoint)
            ->OnItemCommand(&kind, nCommand, nullptr, Numbers({{L"dwUin", dwUin}, {L"dwContainType", dwPlace}}));
    }
};
} // namespace

TEST_F(Badge, MemberBadgeGoesByItsOwnerAndByTheViewer)
{
    const struct
    {
        Membership viewer;
        DWORD dwUin;
        DWORD dwPlace;
        LPCWSTR pszLog;
        Actions actions;
    } cases[] = {
        {Membership::Member,
         kSelfUin,
         2,
         L"OnVasFlagEvent::Vip-Self :: 539",
         {L"2B2D6D7C-FC62-4DF9-AF1A-29273EC08F6F", L"85EE6C5D-5B97-4698-80D7-6A6A0E87D108",
          L"client /vip/page?where=539&para=10001&SIGNED [MyTip_VasFlagl_VipSelf]"}},
        {Membership::Member,
         kPlainUin,
         2,
         L"OnVasFlagEvent::Vip-Friend :: 545",
         {L"F4BC5275-068A-4841-BA1E-BE122358BB2B", L"E5F7AF04-B412-47fb-BB12-5AD63F2361C8",
          L"client /vip/page?where=545&para=10003&SIGNED [FriendTip_VasFlag_VipSelf]"}},
        {Membership::None,
         kSelfUin,
         3,
         L"OnVasFlagEvent::NoVip-Self :: 542",
         {L"E342DC2E-87DA-42d6-A339-AFBC2FD7777B",
          L"client /vip/page?where=542&para=10001&SIGNED [MyTip_VasFlag_NoVipSelf]"}},
        {Membership::None,
         kMemberUin,
         1,
         L"OnVasFlagEvent::NoVip-Friend :: 546",
         {L"E52802FD-C686-48E0-BADF-069F82B0FEF0", L"54F04512-54AF-4e94-A200-B60754ED2BE1",
          L"client /vip/page?where=546&para=10002&SIGNED [FriendTip_VasFlag_NoVipSelf]"}},
    };

    Login();
    for (const auto& [viewer, dwUin, dwPlace, pszLog, actions] : cases)
    {
        Become(viewer);
        EXPECT_EQ(ClickBadge(VipBadgeFlagId, dwUin, dwPlace), S_OK);
        EXPECT_EQ(TakeActions(), actions);
        EXPECT_TRUE(Logged(pszLog)) << pszLog;
    }
}

TEST_F(Badge, ExpertBadgeLeadsToTheExpertOrToTheRegistration)
{
    m_server.Self().setVasFlags = m_server.users[kMemberUin].setVasFlags = {kVasFlagExpert};
    Login();

    ClickBadge(ExpertBadgeFlagId, kSelfUin, 2);
    ClickBadge(ExpertBadgeFlagId, kMemberUin, 1);
    ClickBadge(ExpertBadgeFlagId, kPlainUin, 0);
    EXPECT_THAT(TakeActions(),
                ElementsAre(L"B23863C5-1BCD-4AB8-AAD6-F0AA9EF2C6BD", L"client /vip/expert?SIGNED [expertTip]",
                            L"30B6F257-7637-4DB8-8EE6-9ED193B41BFB",
                            L"client /vip/expert?friend=10002&SIGNED [expertTip]",
                            L"client /vip/become-expert?SIGNED [expertTip]"));
}

TEST_F(Badge, OtherKindsAndCommandsDoNothing)
{
    Login();
    EXPECT_EQ(ClickBadge(GUID_NULL, kSelfUin, 2), S_OK);
    EXPECT_EQ(ClickBadge(VipBadgeFlagId, kSelfUin, 2, kItemCommandSave), E_NOTIMPL);
    EXPECT_EQ(Sink<IExtItemEvents>(VasFlagPoint)->OnItemCommand(&VipBadgeFlagId, 0, nullptr, nullptr), E_NOTIMPL);
    EXPECT_THAT(TakeActions(), IsEmpty());
}

TEST_F(Badge, SettingsShowAFlagForMembersOnly)
{
    Login();
    Client().Windows().OpenSettingsPage(nullptr, kGeneralSettingsPage);
    Ui::Click(L"VipFlag");
    EXPECT_THAT(TakeActions(), ElementsAre(L"85EE6C5D-5B97-4698-80D7-6A6A0E87D108", _));

    const auto create = [this](DWORD dwUin, IHVElement* pParent) {
        CComPtr<IUnknown> spItem;
        const HRESULT hr = Sink<IExtItemEvents>(ConfigCenterVipFlagPoint)
                               ->OnCreateItem(nullptr, 0, Numbers({{L"dwUin", dwUin}}), pParent, &spItem);
        EXPECT_FALSE(spItem);
        return hr;
    };
    IHVElement* const pSite = Ui::Find(L"VipFlagSite")->Outer();
    EXPECT_EQ(create(kPlainUin, pSite), S_FALSE);
    EXPECT_EQ(create(kSelfUin, nullptr), E_INVALIDARG);
    FailClass(__uuidof(ConfigCenterElement));
    EXPECT_EQ(create(kSelfUin, pSite), E_FAIL);
}

TEST_F(Badge, EachLevelHasItsOwnPictureInTheMainPanel)
{
    Login();
    std::vector<Ui::Snapshot> vecSeen;
    for (DWORD dwLevel = 1; dwLevel <= 12; ++dwLevel) // the area of level 12 has no picture
    {
        SetOwnValue(kKeyVipLevel, dwLevel);
        const Ui::Snapshot badge = Ui::Capture(L"SafeSpecialAreaPic");
        EXPECT_THAT(vecSeen, Not(Contains(badge))) << dwLevel;
        vecSeen.push_back(badge);
    }

    SetOwnValue(kKeyVipLevel, 0);
    EXPECT_FALSE(Ui::Find(L"SafeSpecialAreaCtrl"));
    SetOwnValue(kKeyVipLevel, 3);
    Become(Membership::Semi);
    EXPECT_FALSE(Ui::Find(L"SafeSpecialAreaCtrl"));
}

TEST_F(Badge, OnlyTheAreasOwnLabelOpensItsPage)
{
    Login();
    SetOwnValue(kKeyVipLevel, 4); // builds the area a second time
    Ui::Find(L"SafeSpecialArea_RS")->FireEvent(HVE_LABEL_CLICKED, nullptr);
    Ui::Click(L"SafeSpecialArea_RS");
    EXPECT_THAT(TakeActions(), ElementsAre(L"DD98F09C-BCF1-47c6-B148-BB79BD5788E5",
                                           L"client /vip/page?where=585&SIGNED [MainMenu_MemberMenu_PriMenu]"));
}

// The reference host answers only TRUE or FALSE; another host's other answers open nothing.
TEST(AvatarPage, OnlyAPlainAnswerChoosesAPage)
{
    const std::pair<BOOL, std::optional<DWORD>> cases[] = {
        {TRUE, 581}, {FALSE, 582}, {2, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [bMember, page] : cases)
        EXPECT_EQ(GetAvatarPage(bMember), page) << bMember;
}

TEST_F(Badge, AvatarLinkOpensAWindowByTheMembership)
{
    Login();
    Client().Windows().OpenProfileWindow(kOwnCardUin, 0, nullptr, nullptr);
    Ui::Click(L"SetHead_ImageLink");
    EXPECT_THAT(TakeActions(), ElementsAre(L"FADC36A6-239A-47bf-843C-2845D60F0625",
                                           L"window7 /vip/page?where=581&SIGNED [MainMenu_MemberMenu_PriMenu]"));
    EXPECT_EQ(m_lastPage.strIcon, L"platformres:vip\\vip_head16.png");

    Become(Membership::None);
    Ui::Click(L"SetHead_ImageLink");
    EXPECT_THAT(TakeActions(), ElementsAre(_, L"window7 /vip/page?where=582&SIGNED [MainMenu_MemberMenu_PriMenu]"));

    CComPtr<IUnknown> spLink;
    EXPECT_EQ(Sink<IExtItemEvents>(AutoChangeHeadPoint)->OnCreateItem(nullptr, 0, nullptr, nullptr, &spLink),
              E_INVALIDARG);
}
