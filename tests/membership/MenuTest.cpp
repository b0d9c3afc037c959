#include "MembershipTest.h"

#include <basekit/StringBundle.h>
#include <plugin/ItemPoints.h>
#include <plugin/LayoutDataService.h>

using namespace testing;

namespace
{
class MemberMenu : public MembershipTest
{
protected:
    Actions Run(REFGUID pointId, LPCWSTR pszKey)
    {
        const CComPtr<IZKData> spItem = Util::Data::CreateZKData();
        spItem->SetStr(L"name", pszKey);
        EXPECT_EQ(Sink<IExtItemEvents>(pointId)->OnItemCommand(nullptr, 0, spItem, Numbers({{L"dwUin", 12345}})), S_OK);
        return TakeActions();
    }
};

// A menu that has properties but no items.
class CEmptyMenuService : public CComImplements<ILayoutDataService>
{
public:
    STDMETHODIMP LoadLayoutData(BSTR, IZKData** ppData, DWORD) override
    {
        const CComPtr<IZKData> spMenu = Util::Data::CreateZKData();
        spMenu->SetData(L"properties", Util::Data::CreateZKData());
        return spMenu.CopyTo(ppData);
    }
};
} // namespace

TEST_F(MemberMenu, RenewItemFollowsTheMembership)
{
    Login();
    Ui::Click(L"MainMenuButton");
    Ui::ChooseMenu({L"Membership", L"Renew membership"});
    EXPECT_THAT(TakeActions(), ElementsAre(L"07299A65-BEC8-40a6-BEA9-0CBA35A86903",
                                           L"client /vip/page?where=428&SIGNED [MainMenu_MemberMenu_RenewVip]"));

    Become(Membership::Semi);
    Ui::Click(L"MainMenuButton");
    Ui::ChooseMenu({L"Membership", L"Become a member"});
    EXPECT_THAT(TakeActions(), ElementsAre(L"584FD591-5D80-4a61-995A-F165A3B50B7F",
                                           L"client /vip/page?where=427&SIGNED [MainMenu_MemberMenu_OpenVip]"));
}

TEST_F(MemberMenu, EveryItemOfTheLayoutHasATextAndOpensAPage)
{
    Login();
    const std::string layout = ReadTestFile(CClient::GetDefaultPluginFolder() + L"\\xtml\\VipPlugIn.xml");
    const std::string_view start = "name=\"Menu_";
    size_t nPages = 0;
    for (size_t i = layout.find(start); i != layout.npos; i = layout.find(start, i + 1))
    {
        const size_t nKey = layout.find('"', i) + 1;
        const std::wstring key(&layout[nKey], &layout[layout.find('"', nKey)]);
        EXPECT_STRNE(ZKStringBundle::LoadStringW((L"LumoVip:" + key).c_str()), L"") << key;
        if (key.starts_with(L"Menu_Group"))
            continue;

        EXPECT_THAT(
            Run(MainMenuMemberPoint, key.c_str()),
            Contains(
                ResultOf([](const std::wstring& action) { return action.find(L"/vip/page?where=") != action.npos; },
                         true))
                .Times(1))
            << key;
        ++nPages;
    }
    EXPECT_EQ(nPages, 43U);
}

TEST_F(MemberMenu, ClicksOpenTheirPagesAndReportInOrder)
{
    const struct
    {
        GUID pointId;
        LPCWSTR pszKey;
        Actions actions;
    } cases[] = {
        {MainMenuMemberPoint,
         L"Menu_VipMiniHome",
         {L"window7 /vip/page?where=425&SIGNED [MainMenu_MemberMenu_VipMINIPortal]"}},
        {MainMenuMemberPoint,
         L"Menu_VipTones",
         {L"client /vip/page?where=726&SIGNED [MainMenu_MemberMenu_PriMenu]", L"CDD5AD0B-61BC-4cee-90B3-992C5700995C"}},
        {MainMenuMemberPoint,
         L"Menu_AllBenefits",
         {L"16E48DB6-D9F1-47df-A845-A7C8692AD2F7", L"client /vip/page?where=583&SIGNED [MainMenu_MemberMenu]"}},
        {MainMenuMemberPoint,
         L"Menu_VipGift",
         {L"client /vip/page?where=533&SIGNED [MainMenu_MemberMenu_VipPresentVip]"}},
        {MainMenuMemberPoint, L"Vip_Tones", {}},
        {FriendFolderVipMenuPoint, L"Menu_VipGift", {L"client /vip/page?where=707&SIGNED []"}},
        {FriendFolderVipMenuPoint,
         L"Vip_FriendTone",
         {L"window7 /vip/page?where=547&para=12345&SIGNED [FriendFolder_VipFast_FriendTone]",
          L"E29E1D6D-AE5F-41ab-BE74-F17F3DD67F5D"}},
        {FriendFolderVipMenuPoint,
         L"Vip_ProfileCard",
         {L"window2 /vip/page?where=441&para=12345&SIGNED [=FriendFolder_VipFast_ProfileCard]",
          L"96BAA54B-BE47-49c4-B29F-0215C67A34D4"}},
        {FriendFolderVipMenuPoint,
         L"Vip_CopyList",
         {L"window2 /vip/page?where=442&SIGNED [FriendFolder_VipFast_CopyList]"}},
        {FriendFolderVipMenuPoint, L"", {}},
        {NetFavoriteMenuPoint,
         L"Favorite_Manage",
         {L"window7 /vip/page?where=434&SIGNED [MainMenu_ToolMenu_NetFavoriteMenu]"}},
    };

    Login();
    for (const auto& [pointId, pszKey, actions] : cases)
        EXPECT_EQ(Run(pointId, pszKey), actions) << pszKey;
    EXPECT_EQ(m_lastPage.strIcon, L"sysres:vip\\vip_head.png");
}

TEST_F(MemberMenu, MissingArgumentsAndLayoutsFail)
{
    Login();
    const auto spMain = Sink<IExtItemEvents>(MainMenuMemberPoint);
    EXPECT_EQ(spMain->OnItemCommand(nullptr, 0, nullptr, Numbers({})), E_INVALIDARG);
    EXPECT_EQ(Sink<IExtItemEvents>(NetFavoriteMenuPoint)->OnItemCommand(nullptr, 0, nullptr, Numbers({})),
              E_INVALIDARG);
    EXPECT_EQ(Sink<IExtItemEvents>(FriendFolderVipMenuPoint)->OnItemCommand(nullptr, 0, Numbers({}), nullptr),
              E_INVALIDARG);

    // Only a non-member's menu needs the renew item.
    CComPtr<IZKData> spMenu;
    Host().AddService<ILayoutDataService>(MakeObject<CEmptyMenuService>());
    EXPECT_EQ(spMain->OnGetItemProperties(nullptr, 0, nullptr, &spMenu), S_OK);
    Become(Membership::None);
    EXPECT_EQ(spMain->OnGetItemProperties(nullptr, 0, nullptr, &spMenu), E_FAIL);

    Become(Membership::Member);
    FailService(__uuidof(ILayoutDataService));
    EXPECT_EQ(spMain->OnGetItemProperties(nullptr, 0, nullptr, &spMenu), E_FAIL);
    EXPECT_FALSE(spMenu);
}
