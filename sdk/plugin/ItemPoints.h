#pragma once

#include <hv/Element.h>

// The events of an item point: a place in the client where a plug-in adds a menu, a button or a page.
DECLARE_UUID(IExtItemEvents, "6E8A59F8-8025-43DE-95E2-77226FB45028");
struct IExtItemEvents : IDispatch
{
    // A failure, or no tree, means that there is no item.
    STDMETHOD(OnGetItemProperties)(const GUID* pKind, UINT_PTR, IZKData* pContext, IZKData** ppProperties) = 0;

    // The item is an element, already in the parent.
    STDMETHOD(OnCreateItem)(const GUID* pKind, UINT_PTR, IZKData* pContext, IHVElement* pParent, IUnknown** ppItem) = 0;

    // A menu item is a tree whose "name" is its key.
    STDMETHOD(OnItemCommand)(const GUID* pKind, UINT_PTR nCommand, IZKData* pItem, IZKData* pData) = 0;
};

constexpr UINT_PTR kItemCommandClick = 0;
constexpr UINT_PTR kItemCommandSave = 1;

// In a chat window. The context has "uin", "interfaceChatType" and "interfaceRichEdit".
inline constexpr GUID AIOChangeBtnPoint = "D2CBB244-A255-4DF0-BE8F-4D0BD42219C3"_guid;
inline constexpr GUID AIOSwitchBtnPoint = "3E59EE6A-5F65-4AE5-9303-D6E904786783"_guid;
inline constexpr GUID SetFontTabPoint = "F4F1542D-278C-4586-A64A-40C330FCEAB1"_guid;

// In the main panel and its menus.
inline constexpr GUID MainPanelEntryPoint = "85F2356C-07B9-4B05-AF9A-1420C79B98A5"_guid;
inline constexpr GUID SafeSpecialAreaPoint = "68061D9C-0F9B-4555-A3C7-E2BA319FE320"_guid;
inline constexpr GUID MainMenuMemberPoint = "0C26B7C9-CF39-4A52-93A6-350C7E56373E"_guid;
inline constexpr GUID NetFavoriteMenuPoint = "5ED8A32A-336E-4A95-8816-FE96942FF264"_guid;
inline constexpr GUID FriendFolderVipMenuPoint = "C5B624FE-9778-45FB-9CFE-212FB603BA28"_guid;
inline constexpr GUID AdornSettingTabPoint = "E47BB4E7-8012-4EA3-B9DA-DB9D4B1B5ACB"_guid;

// A click on a badge beside a user. The command's kind is the badge's, its data has "dwUin" and "dwContainType".
inline constexpr GUID VasFlagPoint = "1B9D0380-6E47-4781-97FA-DD1FAF52E3B0"_guid;
inline constexpr GUID VipBadgeFlagId = "C3E3B563-DB37-43F6-9BD0-1C8EB09F89CA"_guid;
inline constexpr GUID ExpertBadgeFlagId = "A127DDC5-F954-4EC9-8ABA-A5C6661466EE"_guid;

// Beside the avatar on the user's own info card.
inline constexpr GUID AutoChangeHeadPoint = "9C58A3E6-7B21-4D0F-B964-52E1F7A08D3B"_guid;

// In the settings dialog.
inline constexpr GUID AdornSettingPagePoint = "787022F2-AFCD-4607-BE27-B13970AAB280"_guid;
inline constexpr GUID ConfigCenterCustomFontPoint = "E6A9E266-A76C-456F-BC4D-B408A54ED337"_guid;
inline constexpr GUID ConfigCenterVipFlagPoint = "D6B55164-E56F-4C66-BD98-B7ACAD7F8E8D"_guid;

// The panel of a chat window's tab.
DECLARE_UUID(IChatTabPanel, "6AD9DE48-EFF6-4432-B542-339A62B03E5E");
struct IChatTabPanel : IUnknown
{
    STDMETHOD(OnTabNotify)(UINT_PTR, UINT_PTR, UINT_PTR) = 0;
};

// Events that a settings page fires at its dialog.
constexpr int kSettingPageChanged = 0x10000;
constexpr int kSettingPageApplied = 0x10004; // no data, or "nResult" and "bsErrorMsg" after a failure

// Applying the dialog calls Check and then Apply, which tells how many kSettingPageApplied events are to come.
DECLARE_UUID(IHostSettingPage, "2E0C8351-2446-49D3-8BEA-A820D0E1658B");
struct IHostSettingPage : IDispatch
{
    STDMETHOD(Check)() = 0;
    STDMETHOD(Apply)(UINT_PTR nReserved, DWORD* pCount) = 0;
    STDMETHOD(Notify)(UINT_PTR nValue) = 0;
};
