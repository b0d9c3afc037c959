#include "AdornSwitchBtn.h"

#include "AdornAccess.h"
#include "AdornHelper.h"
#include "AdornPictures.h"
#include "Broadcast.h"
#include "Logging.h"
#include "Paths.h"

#include <hublink/Contact.h>

using namespace AdornHelper;

struct CAdornSwitchBtn::Face
{
    LPCWSTR pszLogFormat;
    LPCWSTR pszPicture;
    LPCWSTR pszTooltipKey;
};

namespace
{
constexpr LPCWSTR kSwitchButton = L"switch_button";
constexpr LPCWSTR kReportChangeClicked = L"BF9654A5-C69D-4E91-91E5-6D3F9A4F8DA3";

constexpr UINT kTipTimerId = 101;
constexpr DWORD kTipShowings = 3;
constexpr DWORD kTipLifetimeMs = 12'000;

// One picture serves the buttons of all chat windows.
IHVBackground* GetHighlight()
{
    static CComPtr<HostImageElement> s_spHighlight;
    if (!s_spHighlight && CreateImageElement(&s_spHighlight))
        s_spHighlight->SetImagePath(MakeResPath() + L"vip\\Adornment\\switchbutton\\allbtn_highlight.gft");
    return s_spHighlight;
}

// False when the tip has been shown often enough.
bool CountTipShowing()
{
    constexpr LPCWSTR kKeyShowingsLeft = L"dwShowCount";
    CComPtr<IZKData> spRecord;
    if (const CComPtr<IDataTreeNode> spNode = OpenAdornNode())
        spNode->GetChildByName(L"ShowTip", &spRecord);

    const DWORD dwLeft = ReadDWord(spRecord, kKeyShowingsLeft, kTipShowings);
    if (dwLeft != 0 && spRecord)
        spRecord->SetDWord(kKeyShowingsLeft, dwLeft - 1);
    return dwLeft != 0;
}

bool HasPictureSkin(DWORD dwContact)
{
    const AdornState state = ReadAdornState(FindAdornRecord(dwContact));
    return state.IsSkin() && (state.dwSkinKind == SkinKind_Custom || state.dwSkinKind == SkinKind_Installed);
}
} // namespace

CAdornSwitchBtn::CAdornSwitchBtn()
{
    m_timerSink->SetHandler<&IZKTimerCallback::OnTimer>(&CAdornSwitchBtn::OnTimer);
    m_changeSink->SetHandler<&IAdornChangeListener::OnAdornChangeEvt>(&CAdornSwitchBtn::OnAdornChangeEvt);
    m_changeSink->SetHandler<&IAdornChangeListener::OnDataFetchedEvt>(&CAdornSwitchBtn::OnDataFetchedEvt);
    RegisterWithHost(__uuidof(IAdornChangeListener), GUID_NULL, nullptr, m_changeSink);
}

STDMETHODIMP CAdornSwitchBtn::OnCreate(IHVElement* pParent, IZKData*)
{
    if (FAILED(LoadElementLayout(GetXtmlPath() + L"Adornment.xml|AdornSwitchButton", pParent)) ||
        !GetChildElement(GetElementFrame(), kSwitchButton, &m_spSwitchButton))
        return E_FAIL;

    IHVElement* pFrame = GetElementFrameAsElement();
    m_listener.AddEventHandlerByName(pFrame, kSwitchButton, HVE_CLICKED, &CAdornSwitchBtn::OnSwitchClick);
    m_listener.AddEventHandlerByName(pFrame, L"change_button", HVE_CLICKED, &CAdornSwitchBtn::OnChangeClick);
    return S_OK;
}

STDMETHODIMP CAdornSwitchBtn::OnDestroy()
{
    UnregisterFromHost(__uuidof(IAdornChangeListener), m_changeSink);
    ClearHandlers(m_changeSink, m_timerSink);
    m_spSwitchButton.Release();
    m_listener.RemoveAllListeners();
    return CAdornElement::OnDestroy();
}

STDMETHODIMP CAdornSwitchBtn::OnMessageHook(HOOK_PARAMETERS)
{
    switch (pMessage ? pMessage->uMessage : 0)
    {
    case HVM_MOUSE_ENTER:
        return ShowHighlight(HOOK_ARGUMENTS);
    case HVM_MOUSE_LEAVE:
        return HideHighlight(HOOK_ARGUMENTS);
    default:
        return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
    }
}

STDMETHODIMP CAdornSwitchBtn::SetBuddyUin(DWORD dwUin)
{
    m_dwBuddyUin = dwUin;
    UpdateButton();
    return S_OK;
}

STDMETHODIMP CAdornSwitchBtn::RefreshState()
{
    return m_dwBuddyUin != 0 ? UpdateButton() : E_ACCESSDENIED;
}

STDMETHODIMP CAdornSwitchBtn::ShowHighlight(HOOK_PARAMETERS)
{
    SetHighlight(GetHighlight());
    return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
}

STDMETHODIMP CAdornSwitchBtn::HideHighlight(HOOK_PARAMETERS)
{
    SetHighlight(nullptr);
    return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
}

HRESULT CAdornSwitchBtn::OnTimer(UINT uId)
{
    if (uId != kTipTimerId)
        return E_FAIL;

    HWND hWindow = nullptr;
    GetWindowHandle(&hWindow);
    return hWindow == GetActiveWindow() && CountTipShowing() ? ShowTip() : S_FALSE;
}

HRESULT CAdornSwitchBtn::UpdateButton()
{
    static constexpr Face kSelf{L"[AIO: %lu] self button", L"\\Vip\\Adornment\\switch_btn_self.png",
                                L"SwitchBtn_SelfState"};
    static constexpr Face kBuddy{L"[AIO: %lu] buddy button", L"\\Vip\\Adornment\\switch_btn_buddy.png",
                                 L"SwitchBtn_BuddyState"};

    const auto spService = FindAdornService();
    if (!spService)
        return E_FAIL;

    ShowState(IsAdornHidden(spService, m_dwBuddyUin) ? kSelf : kBuddy);
    return S_OK;
}

void CAdornSwitchBtn::ShowState(const Face& face)
{
    LOG_FLOW(kTagAdornment, face.pszLogFormat, m_dwBuddyUin);
    if (!m_spSwitchButton)
        return;

    SetDisabled(FALSE);
    m_spSwitchButton->SetImage(MakeResPath() + face.pszPicture);
    m_spSwitchButton->SetTooltip(LoadPluginString(face.pszTooltipKey));
}

void CAdornSwitchBtn::RefreshChatBackground() const
{
    CComPtr<IHVFrame> spChat;
    if (SUCCEEDED(GetChatSessionWnd(m_dwBuddyUin, &spChat)))
        ReapplyChatBackground(spChat, TRUE);
}

void CAdornSwitchBtn::RefreshButtonAndChat()
{
    UpdateButton();
    RefreshChatBackground();
}

void CAdornSwitchBtn::SetHighlight(IHVBackground* pHighlight)
{
    SetBackgroundElement(pHighlight);
    Refresh(FALSE);
}

HRESULT CAdornSwitchBtn::ShowTip()
{
    IHVFrame* pFrame = GetElementFrame();
    CComPtr<HostBubbleTip> spBubble;
    CComPtr<IHVStatic> spLink;
    if (!pFrame || !CreateBubbleTip(&spBubble) || !CreateStaticElement(&spLink))
        return E_FAIL;

    spLink->SetStyle(L"LinkStatic");
    spLink->SetText(LoadPluginString(L"Adornment_BubbleLink"));
    spLink->SetName(L"zvlc");
    spLink->SetCursorStyle(L"hand");
    m_listener.AddEventHandler(spLink, HVE_LINK_CLICKED, &CAdornSwitchBtn::OnTipLinkClick);

    spBubble->OnCreate(pFrame, nullptr);
    spBubble->SetBackgroundPicture(GetSysResMiscPath() + L"Bluebar\\BlueBar003.png");
    spBubble->SetText(LoadPluginString(L"Adornment_BubbleText"));
    spBubble->SetLink(spLink);
    spBubble->SetLifetime(kTipLifetimeMs);
    spBubble->SetAnchor(L"BOTTOMRIGHT");

    RECT rcFrame{};
    pFrame->GetRect(&rcFrame);
    spBubble->ShowAt({(rcFrame.left + rcFrame.right) / 2, (rcFrame.top + rcFrame.bottom) / 2}, SW_SHOW);
    return S_OK;
}

void CAdornSwitchBtn::OnSwitchClick(IZKData*)
{
    if (const auto spService = FindAdornService())
    {
        spService->SetAdornHidden(m_dwBuddyUin, !IsAdornHidden(spService, m_dwBuddyUin));
        RefreshButtonAndChat();
    }
}

void CAdornSwitchBtn::OnChangeClick(IZKData*)
{
    OnReport(kReportChangeClicked);
    OpenAdornSettingPage();
}

void CAdornSwitchBtn::OnTipLinkClick(IZKData*)
{
    OpenAdornSettingPage();
}

HRESULT CAdornSwitchBtn::OnAdornChangeEvt(ChangeEvtType type, DWORD dwUin)
{
    if (type == ChangeEvtType_REFRESH_ALL)
        RefreshButtonAndChat();
    else
        OnAdornUinChanged(dwUin);
    return S_OK;
}

HRESULT CAdornSwitchBtn::OnDataFetchedEvt(DWORD dwUin, BYTE cType)
{
    const bool bContactsSkin = cType == AdornType_CustomSkin && dwUin != Util::Contact::GetSelfUin();
    if (cType == AdornType_Chat || (bContactsSkin && HasPictureSkin(dwUin)))
        OnAdornUinChanged(dwUin);
    return S_OK;
}

// A new adornment of the user's own takes over every open chat, so that they see what they have chosen.
void CAdornSwitchBtn::OnAdornUinChanged(DWORD dwUin)
{
    const bool bOwn = dwUin == Util::Contact::GetSelfUin();
    if (const auto spService = bOwn ? FindAdornService() : nullptr)
        spService->SetAdornHidden(m_dwBuddyUin, TRUE);
    if (bOwn || dwUin == m_dwBuddyUin)
        RefreshButtonAndChat();
}
