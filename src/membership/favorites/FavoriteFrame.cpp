#include "FavoriteFrame.h"

#include "Paths.h"

using namespace FavoriteChild;

namespace
{
constexpr SIZE kPageSize{340, 150};
constexpr POINT kPromptBesideAnimation{112, 34};
constexpr POINT kPromptBesideIcon{82, 21};
} // namespace

bool CFavoriteFrame::Build(LPCWSTR pszLayout)
{
    Close();
    return SUCCEEDED(CreateElementByXtml(GetXtmlPath() + pszLayout, &m_spFrame, nullptr));
}

void CFavoriteFrame::Present() const
{
    if (m_spFrame)
        m_spFrame->CenterWindow();
    BringToFront();
}

void CFavoriteFrame::BringToFront() const
{
    if (!m_spFrame)
        return;

    m_spFrame->SetVisible(TRUE);
    m_spFrame->BringToFront();
}

void CFavoriteFrame::Hide() const
{
    if (m_spFrame)
        m_spFrame->SetVisible(FALSE);
}

void CFavoriteFrame::Close()
{
    if (const CComPtr<IHVDialogElement> spFrame = std::move(m_spFrame))
        spFrame->Close(0);
}

void CFavoriteFrame::SetWaitingPage(LPCWSTR pszPrompt) const
{
    SetPageSize();
    SetText(kPrompt, pszPrompt);
    Call(kPrompt, &IHVElement::SetPosition, kPromptBesideAnimation.x, kPromptBesideAnimation.y);
    Hide(kNote);
    ClearTooltip(kOk);
    Hide(kOk);
    Hide(kIcon);
    Call(kAnimation, &IHVGifImage::SetImage, L"platformres:MsgMgr\\MovingUserData.gif");
    Show(kAnimation);
}

void CFavoriteFrame::SetSuccessPage(LPCWSTR pszPrompt, LPCWSTR pszOkText) const
{
    SetPageSize();
    SetText(kPrompt, pszPrompt);
    Hide(kNote);
    SetText(kOk, pszOkText);
    Show(kOk);
    ShowIcon(L"platformres:MsgMgr\\G40.png");
}

void CFavoriteFrame::SetFailurePage() const
{
    if (m_spFrame)
        m_spFrame->SetTitle(LoadPluginString(L"Favor_ErrorTitle"));
    SetText(kPrompt, LoadPluginString(L"Favor_ErrorStatic"));
    PlacePromptBesideIcon();
    SetText(kCancel, LoadPluginString(L"Favor_ShutDown"));
    ShowIcon(MakeResPath() + L"D40.png");
}

void CFavoriteFrame::PlacePromptBesideIcon() const
{
    Call(kPrompt, &IHVElement::SetPosition, kPromptBesideIcon.x, kPromptBesideIcon.y);
}

void CFavoriteFrame::SetPageSize() const
{
    if (m_spFrame)
        m_spFrame->SetSize(kPageSize.cx, kPageSize.cy);
}

void CFavoriteFrame::ShowIcon(LPCWSTR pszPicture) const
{
    Hide(kAnimation);
    Call(kIcon, &IHVImage::SetImage, pszPicture);
    Show(kIcon);
}
