/*
 * Connects the host's events with the adornment code. Initialize binds handlers to the sinks,
 * GetEventSink hands the host the sink that belongs to an extension point, and from then on calls
 * arrive at the handlers. Chat windows ask for a background and receive one, whereas cards are
 * passed in and changed in place. Change and data events redraw profile windows or feed the user's
 * own skin, and a suppress value left by one event decides later chat requests. Initialize,
 * Uninitialize and GetEventSink turn back at once while IsAdornmentOn is false.
 */
#include "AdornExt.h"

#include "AdornAccess.h"
#include "AdornConfigPage.h"
#include "AdornHelper.h"
#include "AdornPictures.h"
#include "AdornSlideBtn.h"
#include "AdornSwitchBtn.h"
#include "Broadcast.h"
#include "ContactSkin.h"
#include "CreateComObject.h"
#include "Logging.h"
#include "OwnSkin.h"
#include "Paths.h"

#include <hublink/Contact.h>

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

namespace
{
constexpr LPCWSTR kReportPageShown = L"7FACE708-53B2-467E-918E-013BA2B0C117";
constexpr RECT kSlideButtonMargin{0, 1, 1, 0};

// Whose adornment the chat with this contact shows.
DWORD ChooseAdornUin(DWORD dwContact)
{
    // The contact's number is used only if the contact is an adornment user, the service exists
    // and the adornment isn't hidden. Failing any of these, the chat shows the user's own: for
    // contact 1001 with a hidden adornment the result is GetSelfUin(), not 1001. The service is
    // tested before IsAdornHidden, which needs it.
    const auto spService = FindAdornService();
    return IsAdornUser(dwContact) && spService && !IsAdornHidden(spService, dwContact) ? dwContact : GetSelfUin();
}

// Makes an element in the parent, has it set up and hands it to the host.
template <class Element>
HRESULT CreateItem(IHVElement* pParent, IUnknown** ppItem, std::invocable<Element&> auto setUp)
{
    if (!pParent || !ppItem)
        return E_INVALIDARG;

    CComPtr<CComObject<Element>> spElement;
    if (!CreateComObject(&spElement))
        return E_FAIL;

    // OnCreate runs before setUp, so the callbacks work on an element that has already been given
    // its parent.
    spElement->OnCreate(pParent, nullptr);
    setUp(*spElement);
    // CopyTo gives the caller a reference of its own, since spElement releases its one on return.
    return CComPtr<IHVElement>(spElement).CopyTo(ppItem);
}
} // namespace

STDMETHODIMP CAdornExt::Initialize()
{
    // S_FALSE is still a success code, so a caller testing with SUCCEEDED doesn't take a
    // switched-off feature for a failure.
    if (!IsAdornmentOn())
        return S_FALSE;

    m_chatSink->SetHandler<&IAIOAdornEvents::OnChatWindowAdornment>(&CAdornExt::OnChatWindowAdornment);
    m_infoCardSink->SetHandler<&IInfoCardAdornEvents::OnInfoCardAdornment>(&CAdornExt::OnInfoCardAdornment);
    m_miniCardSink->SetHandler<&IMiniCardAdornEvents::OnMiniCardAdornment>(&CAdornExt::OnMiniCardAdornment);
    m_changeSink->SetHandler<&IAdornChangeListener::OnAdornChangeEvt>(&CAdornExt::OnAdornChangeEvt);
    m_changeSink->SetHandler<&IAdornChangeListener::OnDataFetchedEvt>(&CAdornExt::OnDataFetchedEvt);
    // The item sinks share one interface but bind OnCreateItem to different creators, which is why
    // each item has its own sink. A further item needs a binding here, a row in GetEventSink and a
    // place in ClearHandlers.
    m_slideButtonSink->SetHandler<&IExtItemEvents::OnCreateItem>(&CAdornExt::CreateSlideButton);
    m_switchButtonSink->SetHandler<&IExtItemEvents::OnCreateItem>(&CAdornExt::CreateSwitchButton);
    m_pageSink->SetHandler<&IExtItemEvents::OnGetItemProperties>(&CAdornExt::GetConfigPageInfo);
    m_pageSink->SetHandler<&IExtItemEvents::OnCreateItem>(&CAdornExt::CreateConfigPage);
    // The tab takes its properties from the same handler as the page, so both carry the same icon,
    // text and name.
    m_tabSink->SetHandler<&IExtItemEvents::OnGetItemProperties>(&CAdornExt::GetConfigPageInfo);
    m_tabSink->SetHandler<&IExtItemEvents::OnItemCommand>(&CAdornExt::OnOpenSettingTab);
    m_chatStateSink->SetHandler<&IAIOStateEvents::OnSuppressAdornment>(&CAdornExt::OnSuppressAdornment);
    m_skinSink->SetHandler<&ISkinEvents::OnApplySkin>(&CAdornExt::OnApplySkin);
    m_skinSink->SetHandler<&ISkinEvents::OnSkinTimeStamp>(&CAdornExt::OnSkinTimeStamp);
    m_skinSink->SetHandler<&ISkinEvents::OnUploadSkinInfo>(&CAdornExt::OnUploadSkinInfo);
    m_skinSink->SetHandler<&ISkinEvents::OnOpenAdornSetting>(&CAdornExt::OnOpenAdornSetting);
    m_skinSink->SetHandler<&ISkinEvents::OnRefreshSkinPicture>(&CAdornExt::OnRefreshSkinPicture);
    return S_OK;
}

STDMETHODIMP CAdornExt::Uninitialize()
{
    if (!IsAdornmentOn())
        return S_FALSE;

    // These two are withdrawn from the host while their handlers are still bound; the clearing
    // below comes after.
    UnregisterFromHost(__uuidof(IAIOStateEvents), m_chatStateSink);
    UnregisterFromHost(__uuidof(ISkinEvents), m_skinSink);
    ClearHandlers(m_chatSink, m_infoCardSink, m_miniCardSink, m_changeSink, m_slideButtonSink, m_switchButtonSink,
                  m_pageSink, m_tabSink, m_chatStateSink, m_skinSink);
    return S_OK;
}

STDMETHODIMP CAdornExt::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    if (!IsAdornmentOn())
        return E_ACCESSDENIED;

    // Sinks of IExtItemEvents are told apart by the id of their extension point, because the
    // interface's own id would fit all four. The others are found by their interface id.
    return OfferSinks(pointId, ppSink, E_NOINTERFACE,
                      {{AIOSwitchBtnPoint, m_switchButtonSink},
                       {AdornSettingPagePoint, m_pageSink},
                       {__uuidof(IAIOAdornEvents), m_chatSink},
                       {__uuidof(IInfoCardAdornEvents), m_infoCardSink},
                       {__uuidof(IMiniCardAdornEvents), m_miniCardSink},
                       {AIOChangeBtnPoint, m_slideButtonSink},
                       {AdornSettingTabPoint, m_tabSink},
                       {__uuidof(IAdornChangeListener), m_changeSink},
                       {__uuidof(IAIOStateEvents), m_chatStateSink},
                       {__uuidof(ISkinEvents), m_skinSink}});
}

// Backgrounds

// When a picture that is missing now has arrived, the window's switch button has it ask again.
HRESULT CAdornExt::OnChatWindowAdornment(DWORD dwUin, IUnknown* pFrame, UINT_PTR, IUnknown** ppBackground)
{
    if (dwUin == 0 || !ppBackground)
        return E_INVALIDARG;

    *ppBackground = nullptr;
    // Suppression is a success with a null background, unlike the failure returned when the skin
    // can't be loaded.
    if (m_dwSuppressAdorn != 0)
        return S_OK;

    const DWORD dwAdornUin = ChooseAdornUin(dwUin);
    CContactSkin skin;
    // A skin that can't be loaded or still lacks its picture ends here, before the picture path
    // below could choose something else.
    if (FAILED(skin.Load(dwAdornUin)) || skin.LacksPicture())
        return E_FAIL;
    // A null background isn't an error: it means that the skin has to be shown through an
    // adornment picture instead.
    if (const CComPtr<IHVBackground> spSkin = skin.CreateBackground())
        return spSkin.CopyTo(ppBackground);

    CComPtr<HostImageElement> spPicture;
    // The result code is passed over on purpose of the test below: whatever the reason, no picture
    // means S_OK with the null background set above.
    CreateAdornPicture(dwAdornUin, skin.Kind() == SkinKind_Custom ? AdornType_CustomSkin : AdornType_Chat, &spPicture);
    if (!spPicture)
    {
        LOG_FLOW(kTagAdornment, L"[AIO: %lu] hasn't adornment picture to show", dwUin);
        return S_OK;
    }

    // CreateAdornPicture has already applied the user's opacity; a chat frame without alpha
    // support needs it put back to opaque.
    FitAlphaToWindow(spPicture, pFrame);
    LOG_FLOW(kTagAdornment, L"[AIO: %lu][Adorn_uin: %lu] has adornment picture to show", dwUin, dwAdornUin);
    LOG_FLOW(kTagAdornment, L"--------------------------------------------------------");
    return spPicture.CopyTo(ppBackground);
}

HRESULT CAdornExt::OnInfoCardAdornment(DWORD dwUin, IHVElement* pCard)
{
    return ShowInfoAdornment(dwUin, pCard);
}

HRESULT CAdornExt::OnMiniCardAdornment(DWORD dwUin, IMiniCard* pCard)
{
    CComPtr<IHVElement> spElement;
    // With a null card spElement stays null, and ShowMiniCardAdornment answers that with
    // E_INVALIDARG.
    if (pCard)
        pCard->GetCardElement(&spElement);
    return ShowMiniCardAdornment(dwUin, spElement);
}

HRESULT CAdornExt::OnSuppressAdornment(DWORD dwSuppress)
{
    m_dwSuppressAdorn = dwSuppress;
    return S_OK;
}

HRESULT CAdornExt::OnAdornChangeEvt(ChangeEvtType type, DWORD dwUin)
{
    // A change notice redraws just the one contact's profile window. The user's own number is left
    // out here; the own card is redrawn from OnDataFetchedEvt.
    if (type == ChangeEvtType_CHANGE_NOTIFY && dwUin != GetSelfUin())
        RefreshInfoAdornment(dwUin);
    if (type != ChangeEvtType_REFRESH_ALL)
        return S_OK;

    // No list is a failure, but an empty list is not: the loop then does nothing and the result is
    // S_OK.
    const auto contacts = GetContactUins();
    if (!contacts)
        return E_FAIL;

    // By the flag alone, so that the cards also lose their adornments when the user has just hidden them.
    for (const DWORD dwContact : *contacts)
    {
        if (Util::Contact::IsVASFlagValid(dwContact, kVasFlagAdornment))
            RefreshInfoAdornment(dwContact);
    }
    return S_OK;
}

HRESULT CAdornExt::OnDataFetchedEvt(DWORD dwUin, BYTE cType)
{
    const bool bOwn = dwUin == GetSelfUin();
    // Info card data concerns a card whoever owns it. Custom skin data does so only for contacts;
    // the user's own goes to the branch below, where it may become the client's skin.
    if (cType == AdornType_InfoCard || (cType == AdornType_CustomSkin && !bOwn))
    {
        RefreshInfoAdornment(dwUin);
        // The user's own card can also be registered under kOwnCardUin, so a window is looked for
        // under both numbers. ShowInfoAdornment turns that number back into the real one.
        if (bOwn)
            RefreshInfoAdornment(kOwnCardUin);
    }
    else if ((cType == AdornType_Skin || cType == AdornType_CustomSkin) && bOwn && IsSyncAdornToSkin())
    {
        // Reached only for the user's own skin data, and only while adornments are synchronised to
        // the skin.
        ApplyAdornToSkin(cType);
    }
    return S_OK;
}

// Items

HRESULT CAdornExt::CreateSwitchButton(const GUID*, UINT_PTR, IZKData* pContext, IHVElement* pParent, IUnknown** ppItem)
{
    return CreateItem<CAdornSwitchBtn>(pParent, ppItem, [pContext](CAdornSwitchBtn& button) {
        button.SetName(L"adorn_switch");
        button.SetLayoutStyle(kLayoutFitContent);
        // The button learns whose chat it sits in from the context; without one, no buddy is set
        // here.
        if (pContext)
            button.SetBuddyUin(ReadDWord(pContext, L"uin"));
    });
}

HRESULT CAdornExt::CreateSlideButton(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem)
{
    return CreateItem<CAdornSlideBtn>(pParent, ppItem, [](CAdornSlideBtn& button) {
        button.SetAnchor(L"TOPRIGHT");
        button.SetMargin(kSlideButtonMargin);
    });
}

HRESULT CAdornExt::CreateConfigPage(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem)
{
    return CreateItem<CAdornConfigPage>(pParent, ppItem, [this](CAdornConfigPage& page) {
        page.SetNotifyMode(kNotifyVisibility);
        // The listener is a member, so it outlives this call and goes on passing the page's
        // visibility messages to OnConfigPageMessage. The notify mode set above asks for those
        // messages.
        m_pageListener.Attach(&page);
        m_pageListener.AddMessageHandler(&page, HVM_VISIBILITY, &CAdornExt::OnConfigPageMessage);
        // Creation is reported as a showing in its own right; later ones are reported by
        // OnConfigPageMessage.
        OnReport(kReportPageShown);
    });
}

HRESULT CAdornExt::GetConfigPageInfo(const GUID*, UINT_PTR, IZKData*, IZKData** ppProperties)
{
    if (!ppProperties)
        return E_INVALIDARG;

    const CComPtr<IZKData> spProperties = Util::Data::CreateZKData();
    if (!spProperties)
        return E_FAIL;

    spProperties->SetStr(L"texture", MakeResPath() + L"Vip\\Adornment\\config_page_icon.png");
    spProperties->SetStr(L"text", LoadPluginString(L"Adornment"));
    spProperties->SetStr(L"name", L"AdornmentExt");
    return spProperties.CopyTo(ppProperties);
}

HRESULT CAdornExt::OnConfigPageMessage(IHVElement*, HVMessage* pMessage, UINT_PTR, UINT_PTR, UINT_PTR)
{
    // An lParam of 0 is read as shown and any other value as hidden, so hiding the page reports
    // nothing.
    const bool bShown = pMessage->lParam == 0;
    if (bShown)
        OnReport(kReportPageShown);
    return S_OK;
}

HRESULT CAdornExt::OnOpenSettingTab(const GUID*, UINT_PTR, IZKData*, IZKData*)
{
    return OpenAdornSettingPage();
}
