#include "Tooltip.h"

#include "Frame.h"
#include "Static.h"

namespace
{
constexpr UINT kDelay = 500;
constexpr int kMaxTextWidth = 320;
constexpr int kCursorHeight = 22;
} // namespace

void CTooltip::Aim(CHostElement* pElement)
{
    if (pElement == m_element)
        return;

    Hide();
    m_element = pElement;
    if (pElement && m_frame.Window())
        SetTimer(m_frame.Window(), kTimer, kDelay, nullptr);
}

void CTooltip::Hide()
{
    if (m_element && m_frame.Window())
        KillTimer(m_frame.Window(), kTimer);
    if (const CElementRef tip = std::exchange(m_tip, {}))
        tip->OnDestroy();
}

void CTooltip::OnTimer()
{
    Hide();
    if (!m_element || !m_element->IsAlive() || !m_element->IsShown())
        return;

    const CComPtr<CFrame> spTip = MakeObject<CFrame>(CFrame::Kind::Overlay);
    spTip->OnCreate(m_frame.Outer(), nullptr);
    spTip->SetName(L"Tooltip");
    m_tip = spTip.Get();

    CStatic& text = spTip->Add<CStatic>(L"TooltipText");
    text.SetText(m_element->Tooltip());
    text.EditPlace().nWidth = text.MeasureContent(kMaxTextWidth).cx;

    // Under the pointer, or above it where the screen ends.
    POINT pt{};
    GetCursorPos(&pt);
    spTip->ShowBeside({pt.x, pt.y + kCursorHeight, pt.x, pt.y - 1});
}
