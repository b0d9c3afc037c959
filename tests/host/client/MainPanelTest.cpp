/*
 * Tests the main panel from the user's side: its contact list, own user area, menus and history.
 * Serve() installs a scripted item at an extension point, mostly before the login so that the
 * panel finds it when it is built. The item supplies properties or elements and collects the
 * commands that clicks cause. Tests change server records or properties, trigger an update and
 * read the texts on screen.
 */
#include "WindowsTest.h"
#include "basekit/Runtime.h"
#include "hv/Static.h"

#include <plugin/LayoutDataService.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace
{
class MainPanel : public WindowsTest
{
};

TEST_F(MainPanel, WithoutAPluginOnlyTheClientsOwnItemsShow)
{
    CompleteLogin();
    EXPECT_THAT(Ui::Texts(L"OwnUser"), IsSupersetOf({L"Alice", L"Lv 20"}));
    EXPECT_FALSE(Ui::Find(L"EntryButton"));
    EXPECT_FALSE(Ui::Find(L"SafeSpecialAreaSite"));
    // Nobody serves the badge here, so the click must simply pass without effect on the steps that
    // follow.
    Ui::Click(Ui::FindIn(L"Contact10002", L"MemberBadge"));

    Ui::RightClick(L"Contact10002");
    EXPECT_THAT(Ui::MenuTexts(), ElementsAre(L"Send a message", L"View info card"));
    Ui::ChooseMenu({L"Send a message"});
    Ui::CloseFrame(L"ChatFrame");

    Ui::Click(L"MainMenuButton");
    EXPECT_THAT(Ui::MenuTexts(), ElementsAre(L"Message history", L"Settings", L"Exit"));
    Ui::ChooseMenu({L"Exit"});
    EXPECT_FALSE(Client().Windows().IsMainPanelOpen());
}

TEST_F(MainPanel, EntryFollowsItsProperties)
{
    CScriptedItem& entry = Serve(MainPanelEntryPoint);
    // Changing the property tree alone shows nothing; the panel reads it again when the host is
    // told to refresh the point.
    const auto refresh = [&] { Host().RefreshExtensionItem(MainPanelEntryPoint, GUID_NULL, nullptr, 0); };
    entry.spProperties = Tree({{L"toolTip", L"3 new"}});
    entry.spProperties->SetData(L"itemData", Tree({{L"strTagText", L"Club"}}));
    CompleteLogin();
    EXPECT_EQ(ReadDWord(entry.spLastContext, L"cContainType"), 2u);
    EXPECT_EQ(Ui::Text(L"EntryButton"), L"Club");
    EXPECT_EQ(Ui::Tooltip(L"EntryButton"), L"3 new");
    EXPECT_FALSE(Ui::Find(L"EntryRedPoint"));

    entry.spProperties->SetBool(L"attachRedPoint", TRUE);
    refresh();
    EXPECT_TRUE(Ui::Find(L"EntryRedPoint"));
    Ui::Click(L"EntryButton");
    EXPECT_EQ(entry.vecCommands.size(), 1u);

    // An item without properties is not offered, so the refresh has to remove the entry.
    entry.spProperties.Release();
    refresh();
    EXPECT_FALSE(Ui::Find(L"EntryButton"));
}

TEST_F(MainPanel, ChangedRecordsShowAtOnce)
{
    int nBuilt = 0;
    Serve(SafeSpecialAreaPoint).create = [&](CHostElement& parent) {
        CStatic& area = parent.Add<CStatic>();
        // Numbers each build, so "Area 2" at the end shows that the area was replaced exactly once
        // over both updates.
        area.SetText(CZKStringW::Format(L"Area %d", ++nBuilt));
        return CElementRef(&area);
    };
    CompleteLogin();
    EXPECT_FALSE(Ui::FindIn(L"Contact10003", L"MemberBadge"));

    // Replaces the whole record, and the contact moves to another folder and gains a badge when
    // the update is sent.
    m_server.users[kPlainUin] = {.strName = L"Caroline", .strFolder = L"Family", .dwFlags = kFlagMember};
    m_server.UpdateUser(kPlainUin);
    EXPECT_THAT(Ui::Texts(L"ContactSite"), IsSupersetOf({L"Family", L"Caroline"}));
    EXPECT_TRUE(Ui::FindIn(L"Contact10003", L"MemberBadge"));

    m_server.Self().mapValues[L"wLumoLevel"] = DWORD{21};
    m_server.UpdateUser(kSelfUin);
    EXPECT_THAT(Ui::Texts(L"OwnUser"), Contains(L"Lv 21"));
    EXPECT_THAT(Ui::Texts(L"SafeSpecialAreaSite"), ElementsAre(L"Area 2"));
}

TEST_F(MainPanel, BadgeClickSaysWhoseBadgeAndWhere)
{
    const CScriptedItem& badges = Serve(VasFlagPoint);
    CompleteLogin();

    const std::tuple<LPCWSTR, LPCWSTR, GUID, DWORD, DWORD> cases[] = {
        {L"Contact10002", L"MemberBadge", VipBadgeFlagId, kMemberUin, 1},
        {L"OwnUser", L"MemberBadge", VipBadgeFlagId, kSelfUin, 2},
        {L"OwnUser", L"ExpertBadge", ExpertBadgeFlagId, kSelfUin, 2},
    };
    for (const auto& [pszPlace, pszBadge, kind, dwUin, dwContainType] : cases)
        Ui::Click(Ui::FindIn(pszPlace, pszBadge));

    // Stops the test on a wrong count, because the loop below walks the commands without checking
    // for their end.
    ASSERT_EQ(badges.vecCommands.size(), std::size(cases));
    auto itClick = badges.vecCommands.begin();
    for (const auto& [pszPlace, pszBadge, kind, dwUin, dwContainType] : cases)
    {
        EXPECT_TRUE(itClick->kind == kind);
        EXPECT_EQ(ReadDWord(itClick->spData, L"dwUin"), dwUin);
        // The iterator moves on here, so this has to stay the last use of the command in the
        // round.
        EXPECT_EQ(ReadDWord(itClick++->spData, L"dwContainType"), dwContainType);
    }
}

TEST_F(MainPanel, PluginsMenuKeepsItsOrderAndItsChanges)
{
    Runtime::DefineAlias(L"Testxtml:", DataFolder());
    // Z stands before A to show that the order of the file counts and not the names. The item
    // without a name or text must not appear.
    WriteTestFile(L"Testxtml:Menu.xml", R"(<Layouts><MenuItem name="Club" text="Club">
        <MenuItem name="Z" text="Last letter"/><MenuItem/>
        <MenuItem name="More" text="More"><MenuItem name="Deep" text="Deep"/></MenuItem>
        <MenuItem name="A" text="First letter"/></MenuItem></Layouts>)");
    CComPtr<IZKData> spLayout;
    // A lies inside Club, and only an item at the top level can be loaded by name.
    EXPECT_HRESULT_FAILED(Service<ILayoutDataService>()->LoadLayoutData(CZKBSTR(L"Testxtml:Menu.xml|A"), &spLayout, 0));
    Service<ILayoutDataService>()->LoadLayoutData(CZKBSTR(L"Testxtml:Menu.xml|Club"), &spLayout, 0);

    CScriptedItem& menu = Serve(MainMenuMemberPoint);
    menu.spProperties = ReadData(spLayout, L"properties");
    // Walks down from Club to the properties of A. The menu already holds the top of this same
    // tree, so the text set below reaches it without another load.
    for (const LPCWSTR pszKey : {L"properties", L"subMenu", L"children", L"A", L"properties"})
        spLayout = ReadData(spLayout, pszKey);
    ASSERT_TRUE(spLayout);
    spLayout->SetStr(L"text", L"Changed");

    CompleteLogin();
    Ui::Click(L"MainMenuButton");
    Ui::ChooseMenu({L"Club"});
    EXPECT_THAT(Ui::MenuTexts(), ElementsAre(L"Last letter", L"More", L"Changed"));
    // The Club submenu is already open, so the path starts at More.
    Ui::ChooseMenu({L"More", L"Deep"});
    ASSERT_EQ(menu.vecCommands.size(), 1u);
    EXPECT_EQ(ReadStr(menu.vecCommands[0].spItem, L"name"), L"Deep");
}

TEST_F(MainPanel, ServedMenusNameTheirItemAndTheContact)
{
    const CScriptedItem& shortcuts = Serve(FriendFolderVipMenuPoint);
    const CScriptedItem& favorites = Serve(NetFavoriteMenuPoint);
    CompleteLogin();

    Ui::RightClick(L"Contact10003");
    Ui::ChooseMenu({L"Member shortcuts"});
    EXPECT_EQ(Ui::MenuTexts().size(), 11u);
    Ui::ChooseMenu({L"Alert when online"});
    ASSERT_EQ(shortcuts.vecCommands.size(), 1u);
    EXPECT_EQ(ReadStr(shortcuts.vecCommands[0].spItem, L"name"), L"Vip_notice");
    // The command names both the chosen item and the contact whose menu it was.
    EXPECT_EQ(ReadDWord(shortcuts.vecCommands[0].spData, L"dwUin"), kPlainUin);

    Ui::Click(L"MainMenuButton");
    Ui::ChooseMenu({L"Tools", L"Upload favourites"});
    ASSERT_EQ(favorites.vecCommands.size(), 1u);
    EXPECT_EQ(ReadStr(favorites.vecCommands[0].spItem, L"name"), L"Favorite_UpLoad");
}

TEST_F(MainPanel, LongListBuildsOnlyWhatIsInSightAndScrollsToItsEnd)
{
    // The crowd is added while logged out, so that the next login delivers it as part of the list.
    Logout();
    for (DWORD dwUin = 20000; dwUin < 20200; ++dwUin)
        m_server.users[dwUin] = {.strName = L"Somebody", .strFolder = L"Crowd"};
    Login();
    // Of more than 200 contacts, fewer than 20 rows may exist at a time.
    EXPECT_LT(Ui::Find(L"ContactSite")->Children().front()->Children().size(), 20u);

    Ui::Scroll(L"ContactSite", 100);
    // The last row has to end within the visible area, which fails if the height of rows not yet
    // built is misjudged.
    EXPECT_LE(Ui::Target(L"Contact20199").Require()->Bounds().bottom, Ui::Find(L"ContactSite")->Bounds().bottom);

    Ui::Scroll(L"ContactSite", -100);
    // Clicking a folder folds it, which removes its rows and brings the contact of another folder
    // into reach.
    Ui::Click(L"Crowd");
    EXPECT_FALSE(Ui::Find(L"Contact20000"));
    Ui::DoubleClick(L"Contact10002");
    EXPECT_TRUE(Ui::FindFrame(L"ChatFrame"));
}

TEST_F(MainPanel, HistoryListsSavedMessagesNewestFirst)
{
    CompleteLogin();
    for (const LPCWSTR pszText : {L"Older", L"Newer"})
    {
        const CComPtr<IZKMsgPack> spMessage = Util::Msg::CreateMsgPack();
        CComPtr<IZKMsgTextElem> spText;
        spMessage->CreateElement(MsgElem_Text, IID_PPV_ARGS(&spText));
        spText->SetText(pszText);
        Util::Msg::SaveMsg(L"System", L"Club", L"News", L"Tip", kSelfUin, 0, spMessage, nullptr);
    }

    Ui::Click(L"MainMenuButton");
    Ui::ChooseMenu({L"Message history"});
    // Each message gives two texts, its title and its content, so the pairs show the order.
    EXPECT_THAT(Ui::Texts(L"HistoryList"), ElementsAre(L"News", L"Newer", L"News", L"Older"));
}
} // namespace
