#include "Menus.h"

#include "WindowManager.h"
#include "chatkit/Chats.h"
#include "client/services/LayoutDataService.h"
#include "common/Texts.h"
#include "hv/Frame.h"

namespace
{
MenuItem ToMenuItem(const CItemPoint& point, const CComPtr<IZKData>& spProperties, const CComPtr<IZKData>& spData)
{
    MenuItem item{.strText = ReadStr(spProperties, L"text"), .strIcon = ReadStr(spProperties, L"texture")};
    for (const CComPtr<IZKData>& spChild : CLayoutDataService::ListSubMenu(spProperties))
        item.vecChildren.push_back(ToMenuItem(point, spChild, spData));
    if (item.vecChildren.empty())
        item.action = [=] { point.Click(spProperties, spData); };
    return item;
}

// The plug-in says what the item looks like.
void AddPluginItem(std::vector<MenuItem>& vecItems, const CItemPoint& point)
{
    if (const CComPtr<IZKData> spProperties = point.GetProperties())
        vecItems.push_back(ToMenuItem(point, spProperties, nullptr));
}

// The client says what the items look like, and the plug-in what they do.
void AddServedMenu(std::vector<MenuItem>& vecItems, const CItemPoint& point, LPCWSTR pszLayout,
                   IZKData* pData = nullptr)
{
    if (point.IsServed())
        vecItems.push_back(ToMenuItem(point, ReadData(CLayoutDataService::Load(pszLayout), L"properties"), pData));
}
} // namespace

std::vector<MenuItem> Menus::BuildMain(CWindowManager& windows, CFrame& mainPanel)
{
    std::vector<MenuItem> vecItems;
    AddPluginItem(vecItems, windows.Point(MainMenuMemberPoint));
    AddPluginItem(vecItems, windows.Point(AdornSettingTabPoint));
    AddServedMenu(vecItems, windows.Point(NetFavoriteMenuPoint), L"platformxtml:Menus.xml|Tools");
    if (!vecItems.empty())
        vecItems.emplace_back();

    vecItems.push_back({.strText = HostText(L"History_Title"),
                        .strIcon = L"platformres:client\\history.png",
                        .action = [&windows] { windows.ShowHistory(); }});
    vecItems.push_back({.strText = HostText(L"Settings_Title"),
                        .strIcon = L"platformres:client\\settings.png",
                        .action = [&windows] { windows.OpenSettingsPage(nullptr, kGeneralSettingsPage); }});
    vecItems.emplace_back();
    vecItems.push_back(
        {.strText = HostText(L"Menu_Exit"), .action = [spPanel = CComPtr(&mainPanel)] { spPanel->Close(IDOK); }});
    return vecItems;
}

std::vector<MenuItem> Menus::BuildForContact(CWindowManager& windows, DWORD dwUin)
{
    std::vector<MenuItem> vecItems = {
        {.strText = HostText(L"Card_Chat"), .action = [dwUin] { Chats::Open(dwUin); }},
        {.strText = HostText(L"Menu_InfoCard"),
         .action = [&windows, dwUin] { windows.OpenProfileWindow(dwUin, 0, nullptr, nullptr); }},
    };
    AddServedMenu(vecItems, windows.Point(FriendFolderVipMenuPoint), L"platformxtml:Menus.xml|MemberShortcuts",
                  MakeItemData(L"dwUin", dwUin));
    return vecItems;
}
