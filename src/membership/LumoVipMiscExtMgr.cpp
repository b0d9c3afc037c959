/*
 * Connects the host's menu, badge, login and account events to the functions that do the work.
 * Initialize sets a handler on each sink. Most sinks reach the host when it asks GetEventSink for
 * a point, while the flag bits and level sinks are registered with it directly. The handlers check
 * their pointers, read the item's name or the account number from the data and pass them on.
 * Uninitialize undoes the registrations before it clears the handlers.
 */
#include "LumoVipMiscExtMgr.h"

#include "Badges.h"
#include "HostServices.h"
#include "Membership.h"
#include "OwnAccount.h"
#include "favorites/FavoriteReport.h"
#include "menus/FriendFolderMenu.h"
#include "menus/MainMenu.h"
#include "menus/NetFavoriteMenu.h"
#include "tip/VipTipService.h"

#include <hublink/Contact.h>

namespace
{
constexpr LPCWSTR kKeyItemName = L"name";
constexpr LPCWSTR kKeyUin = L"dwUin";

// In RECT order: 1 on the left, 5 on the right, nothing above or below.
constexpr RECT kVipFlagMargin{1, 0, 5, 0};
// A contain type, given to the element as text. RunBadgeClick has place reports for 1 and 2 only,
// so 3 gets none.
constexpr LPCWSTR kInConfigCenter = L"3";
} // namespace

STDMETHODIMP CLumoVipMiscExtMgr::Initialize()
{
    m_friendFolderSink->SetHandler<&IExtItemEvents::OnItemCommand>(&CLumoVipMiscExtMgr::OnFriendFolderMenu);
    m_mainMenuSink->SetHandler<&IExtItemEvents::OnGetItemProperties>(&CLumoVipMiscExtMgr::OnBuildMainMenu);
    m_mainMenuSink->SetHandler<&IExtItemEvents::OnItemCommand>(&CLumoVipMiscExtMgr::OnMainMenuCommand);
    m_netFavoriteSink->SetHandler<&IExtItemEvents::OnItemCommand>(&CLumoVipMiscExtMgr::OnNetFavoriteMenu);
    m_loginSink->SetHandler<&ILoginCompleteEvents::OnFinalLoginOk>(&CLumoVipMiscExtMgr::OnLoginComplete);
    m_vipFlagSink->SetHandler<&IExtItemEvents::OnCreateItem>(&CLumoVipMiscExtMgr::OnVipFlagConfigItem);
    RegisterFavoriteReport();
    m_badgeSink->SetHandler<&IExtItemEvents::OnItemCommand>(&CLumoVipMiscExtMgr::OnVasFlagEvent);

    // The handler is set before the sink is registered, so a query that comes at once already
    // finds it. The level sink below keeps the same order.
    m_flagBitsSink->SetHandler<&FlagBitsProviderEvents::OnQueryFlagBits>(&CLumoVipMiscExtMgr::OnQueryFlagBits);
    RegisterWithHost(__uuidof(FlagBitsProviderEvents), GUID_NULL, nullptr, m_flagBitsSink);
    m_vipLevelSink->SetHandler<&VipLevelChangeEvents::OnVipLevelChanged>(&CLumoVipMiscExtMgr::OnVipLevelChanged);
    RegisterWithHost(__uuidof(VipLevelChangeEvents), GUID_NULL, nullptr, m_vipLevelSink);
    return S_OK;
}

STDMETHODIMP CLumoVipMiscExtMgr::Uninitialize()
{
    // Only these two sinks were registered with RegisterWithHost, so only they have to be
    // unregistered.
    UnregisterFromHost(__uuidof(FlagBitsProviderEvents), m_flagBitsSink);
    UnregisterFromHost(__uuidof(VipLevelChangeEvents), m_vipLevelSink);
    ClearHandlers(m_friendFolderSink, m_mainMenuSink, m_netFavoriteSink, m_vipFlagSink, m_badgeSink, m_loginSink,
                  m_flagBitsSink, m_vipLevelSink);
    // Null if the report service was missing or the codec couldn't be created, and then there is
    // nothing to unregister.
    if (m_spFavoriteReport)
        Util::DataReport::UnRegisterCodec(m_spFavoriteReport);
    return S_OK;
}

STDMETHODIMP CLumoVipMiscExtMgr::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    // The login sink is offered under its interface's id, the others under named points. The flag
    // bits and level sinks are absent because Initialize registers them itself.
    return OfferSinks(pointId, ppSink, E_NOTIMPL,
                      {{FriendFolderVipMenuPoint, m_friendFolderSink},
                       {MainMenuMemberPoint, m_mainMenuSink},
                       {NetFavoriteMenuPoint, m_netFavoriteSink},
                       {VasFlagPoint, m_badgeSink},
                       {__uuidof(ILoginCompleteEvents), m_loginSink},
                       {ConfigCenterVipFlagPoint, m_vipFlagSink}});
}

void CLumoVipMiscExtMgr::RegisterFavoriteReport()
{
    // Only tests that the service is there; spReports goes out of scope with the if. Without the
    // service no codec is created.
    if (CComPtr<IDataReportService> spReports; !GetDataReportService(&spReports))
        return;

    if (SUCCEEDED(CreateFavoriteReport(&m_spFavoriteReport)))
        Util::DataReport::RegisterCodec(kFavoriteReportId, kFavoriteReportVersion, m_spFavoriteReport);
}

HRESULT CLumoVipMiscExtMgr::OnFriendFolderMenu(const GUID*, UINT_PTR, IZKData* pItem, IZKData* pData)
{
    // Both are needed: the item holds the name of the command, the data the account it is for.
    if (!pItem || !pData)
        return E_INVALIDARG;

    // The view points into the string that ReadStr returns, which lives until the end of this
    // statement, so it is valid only during the call.
    RunFriendFolderItem(ReadStr(pItem, kKeyItemName).View(), ReadDWord(pData, kKeyUin));
    return S_OK;
}

HRESULT CLumoVipMiscExtMgr::OnBuildMainMenu(const GUID*, UINT_PTR, IZKData*, IZKData** ppProperties)
{
    const CComPtr<IZKData> spProperties = LoadMainMenuProperties();
    return spProperties ? spProperties.CopyTo(ppProperties) : E_FAIL;
}

HRESULT CLumoVipMiscExtMgr::OnMainMenuCommand(const GUID*, UINT_PTR, IZKData* pItem, IZKData*)
{
    if (!pItem)
        return E_INVALIDARG;

    RunMainMenuItem(ReadStr(pItem, kKeyItemName).View());
    return S_OK;
}

HRESULT CLumoVipMiscExtMgr::OnNetFavoriteMenu(const GUID*, UINT_PTR, IZKData* pItem, IZKData*)
{
    if (!pItem)
        return E_INVALIDARG;

    RunNetFavoriteItem(ReadStr(pItem, kKeyItemName).View());
    return S_OK;
}

HRESULT CLumoVipMiscExtMgr::OnVipFlagConfigItem(const GUID*, UINT_PTR, IZKData* pData, IHVElement* pParent,
                                                IUnknown** ppItem)
{
    if (!pData || !pParent || !ppItem)
        return E_INVALIDARG;

    const DWORD dwUin = ReadDWord(pData, kKeyUin);
    // The flag is shown for members only. For others S_FALSE reports that no element was made,
    // without signalling an error, and ppItem isn't written.
    if (!Util::Contact::IsFlagValid(dwUin, kFlagMember))
        return S_FALSE;

    CComPtr<ConfigCenterElement> spFlag;
    if (!CreateConfigCenterElement(&spFlag))
        return E_FAIL;

    spFlag->OnCreate(pParent, nullptr);
    spFlag->SetName(L"VipFlag");
    spFlag->SetMargin(kVipFlagMargin);
    spFlag->SetStyle(L"ConfigCenterFrame_VipFlag");
    spFlag->EnableMouse(TRUE);
    spFlag->SetCursorStyle(L"hand");
    spFlag->SetContainType(kInConfigCenter);
    spFlag->SetUin(dwUin);
    return spFlag.CopyTo(ppItem);
}

HRESULT CLumoVipMiscExtMgr::OnVasFlagEvent(const GUID* pKind, UINT_PTR nCommand, IZKData*, IZKData* pData)
{
    // Commands other than a click are left as not implemented, and so is a click without data. A
    // click without a kind is accepted but does nothing.
    if (nCommand != kItemCommandClick || !pData)
        return E_NOTIMPL;

    if (pKind)
        RunBadgeClick(*pKind, ReadDWord(pData, kKeyUin), ReadDWord(pData, L"dwContainType"));
    return S_OK;
}

HRESULT CLumoVipMiscExtMgr::OnLoginComplete(UINT_PTR)
{
    // The two requests are independent: a missing service skips only its own, and the login event
    // is answered with S_OK either way.
    if (CComPtr<ISelfInfoService> spSelfInfo; GetSelfInfoService(&spSelfInfo))
        spSelfInfo->RefreshSelfInfo(Util::Contact::GetSelfUin(), 0);
    if (CComPtr<IZKVipTipMgr> spTips; GetVipTipMgr(&spTips))
        spTips->RequestLoginTips(0);
    return S_OK;
}

HRESULT CLumoVipMiscExtMgr::OnQueryFlagBits(IZKArray* pBits)
{
    return pBits ? AppendFlagBits(pBits) : E_INVALIDARG;
}

HRESULT CLumoVipMiscExtMgr::OnVipLevelChanged(DWORD dwUin, IZKData* pData)
{
    // Level changes of other accounts are ignored, so only the user's own record is rewritten.
    if (pData && dwUin == Util::Contact::GetSelfUin())
        StoreVipLevel(dwUin, ReadWord(pData, kKeyVipLevel));
    return S_OK;
}
