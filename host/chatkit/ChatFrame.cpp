#include "ChatFrame.h"

#include "ChatFrameType.h"
#include "Composer.h"
#include "FacePicker.h"
#include "MessageView.h"
#include "TipBar.h"
#include "common/Answer.h"
#include "common/Extensions.h"
#include "common/Texts.h"
#include "hublink/Session.h"

#include <basekit/Convert.h>
#include <hublink/Contact.h>

#include <commctrl.h>

#include <algorithm>

namespace
{
constexpr int kFailureTipMs = 8000;

// The time that a rich edit takes to wrap a paragraph grows with the square of its length.
constexpr LPARAM kMaxInputLength = 4000;

constexpr std::pair<const GUID*, LPCWSTR> kButtonSites[] = {
    {&AIOSwitchBtnPoint, L"SwitchButtonSite"},
    {&AIOChangeBtnPoint, L"ChangeButtonSite"},
};
} // namespace

CChatFrame::CChatFrame(IPluginHost* pHost, DWORD dwUin, IHVBackground* pSkin)
    : m_spHost(pHost), m_dwUin(dwUin), m_spFrameType(MakeObject<CChatFrameType>(dwUin)), m_spSkin(pSkin)
{
}

std::vector<CComPtr<CChatFrame>> CChatFrame::OpenChats()
{
    std::vector<CComPtr<CChatFrame>> vecChats;
    for (const CComPtr<CFrame>& spFrame : OpenFrames())
    {
        if (auto* pChat = dynamic_cast<CChatFrame*>(spFrame.Get()))
            vecChats.emplace_back(pChat);
    }
    return vecChats;
}

CComPtr<CChatFrame> CChatFrame::FindChat(DWORD dwUin)
{
    const auto vecChats = OpenChats();
    const auto it = std::ranges::find(vecChats, dwUin, [](const auto& spChat) { return spChat->Uin(); });
    return it == vecChats.end() ? nullptr : *it;
}

void CChatFrame::Open()
{
    m_spView = CComQIPtr<IHVRichEdit>(Find(L"ShowMsgRichEdit")->Outer());
    m_spInputBox = CComQIPtr<IHVRichEdit>(Find(L"EditMsgRichEdit")->Outer());
    CComQIPtr<IChatRichEdit>(m_spInputBox)->SendEditMessage(EM_EXLIMITTEXT, 0, kMaxInputLength, nullptr);

    const CZKStringW strName = Util::Contact::GetPublicName(m_dwUin);
    SetTitle(strName);
    Find(L"ContactName")->SetText(strName);
    Find(L"ContactNumber")->SetText(DWordToStr(m_dwUin));

    CHostElement* pFaces = Find(L"FaceButton");
    pFaces->On(HVE_CLICKED, [=, this] { ShowFacePicker(*pFaces, CComQIPtr<IChatRichEdit>(m_spInputBox)); });
    Find(L"SendButton")->On(HVE_CLICKED, [this] { Send(); });
    Find(L"CloseChatButton")->On(HVE_CLICKED, [this] { Close(IDCANCEL); });
    Find(L"EditMsgRichEdit")->On(HVE_TEXT_CHANGED, [this] { Raise(CF_TextChangeInEdit); });
    On(HVE_BACKGROUND_SET, [this] { RequestAdornment(); });
    On(HVE_CLOSED, [this] { Raise(CF_Closed); });
    SetWindowSubclass(Window(), WindowProc, 0, reinterpret_cast<DWORD_PTR>(this));

    // A plug-in sets its state for the chat up on the first event, and answers all the later ones from it.
    Raise(CF_Opened);
    RaiseEvent(m_spHost, &IYMChatFrameEvents::OnYMChatFrameEvent, m_spFrameType, CFE_RequestCharFormat,
               Util::Data::CreateZKData());
    AddPluginItems();
    RequestAdornment();
    ShowPopup(nullptr, TRUE);
}

void CChatFrame::ShowMessage(DWORD dwSender, IZKMsgPack* pMessage)
{
    const CComPtr<IZKData> spAbout = Util::Data::CreateZKData();
    spAbout->SetBool(L"bSelfMsg", dwSender != m_dwUin);

    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    spData->SetInterface(L"iMsgPack", pMessage);
    spData->SetData(L"iMsgData", spAbout);
    RaiseEvent(m_spHost, &IYMChatFrameEvents::OnYMChatFrameEvent, m_spFrameType, CFE_BeforeShowMsgInShowMsgFrame,
               spData);
    AppendMessage(m_spView, dwSender, pMessage);
}

bool CChatFrame::ShowTip(IZKData* pTip)
{
    return CTipBar::Show(*Find(L"TipBars"), pTip);
}

void CChatFrame::SetSkin(IHVBackground* pSkin)
{
    m_spSkin = pSkin;
    RequestAdornment();
}

STDMETHODIMP CChatFrame::IsAlphaSupported(BOOL* pbSupported)
{
    return Answer(pbSupported, TRUE);
}

STDMETHODIMP CChatFrame::OnDestroy()
{
    const CElementRef self(this);
    RemoveWindowSubclass(Window(), WindowProc, 0);
    const HRESULT hr = CFrame::OnDestroy();

    // A plug-in may hold the frame for longer, and must not be held by it in turn.
    m_fontTab.reset();
    m_spAdornment.Release();
    return hr;
}

void CChatFrame::OnDraw(HCANVAS hCanvas, const RECT&)
{
    for (IHVBackground* pLayer : {m_spSkin.Get(), m_spAdornment.Get()})
    {
        if (pLayer)
            pLayer->Draw(hCanvas, Bounds());
    }
}

LRESULT CALLBACK CChatFrame::WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR nThis)
{
    auto* pThis = reinterpret_cast<CChatFrame*>(nThis);
    if (uMessage == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
        pThis->Raise(CF_Activated);
    else if (uMessage == WM_SETFOCUS)
        SetFocus(CComQIPtr<IHostRichEdit>(pThis->m_spInputBox)->GetEditWindow());
    return DefSubclassProc(hWnd, uMessage, wParam, lParam);
}

void CChatFrame::AddPluginItems()
{
    const CComPtr<IZKData> spContext = Util::Data::CreateZKData();
    spContext->SetDWord(L"uin", m_dwUin);
    spContext->SetInterface(L"interfaceChatType", m_spFrameType);
    spContext->SetInterface(L"interfaceRichEdit", m_spInputBox);

    for (const auto& [pPoint, pszSite] : kButtonSites)
    {
        for (const auto& spItem : GetSinks<IExtItemEvents>(m_spHost, *pPoint))
        {
            CComPtr<IUnknown> spButton;
            spItem->OnCreateItem(pPoint, 0, spContext, Find(pszSite)->Outer(), &spButton);
        }
    }
    m_fontTab.emplace(m_spHost, *this, spContext);
}

void CChatFrame::RequestAdornment()
{
    m_spAdornment.Release();
    for (const auto& spSink : GetSinks<IAIOAdornEvents>(m_spHost))
    {
        CComPtr<IUnknown> spAnswer;
        if (!m_spAdornment && SUCCEEDED(spSink->OnChatWindowAdornment(m_dwUin, Outer(), 0, &spAnswer)))
            m_spAdornment = CComQIPtr<IHVBackground>(spAnswer);
    }
    Refresh(FALSE);
}

void CChatFrame::Send()
{
    const CComPtr<IZKMsgPack> spMessage = ComposeMessage(m_spInputBox);
    if (!spMessage)
        return;

    Raise(CF_PostGetSendMsg, spMessage);
    if (!Session::SendChatMessage(m_dwUin, spMessage))
    {
        const CComPtr<IZKData> spTip = Util::Data::CreateZKData();
        spTip->SetStr(L"strText", HostText(L"Chat_NotSent"));
        spTip->SetInt(L"nLifetime", kFailureTipMs);
        ShowTip(spTip);
        return;
    }

    const CComQIPtr<IChatRichEdit> spInputBox(m_spInputBox);
    spInputBox->SetSel(0, -1);
    spInputBox->Clear();
    ShowMessage(Util::Contact::GetSelfUin(), spMessage);
}

// Every event carries the keys of all of them.
void CChatFrame::Raise(ChatFrameEventId event, IZKMsgPack* pMessage)
{
    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    spData->SetInt(L"nChatFrameType", kChatTypeFriend);
    spData->SetInt(L"nChatType", kChatTypeFriend);
    spData->SetInterface(L"interfaceRichEdit", m_spInputBox);
    spData->SetInterface(L"iMsgPack", pMessage);
    RaiseEvent(m_spHost, &IChatFrameEvents::OnChatFrameEvent, m_dwUin, event, spData);
}
