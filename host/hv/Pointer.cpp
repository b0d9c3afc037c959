/*
 * Turns the mouse messages of a frame into hovering, presses, clicks, window drags and wheel
 * turns. OnMessage passes them to handlers, which find the element under the point with HitTest. A
 * press takes the capture and starts either a drag of the window or a pressed element; the release
 * clicks that element if the pointer is still over it. Elements are held as CElementRef, since the
 * handlers called on the way may change what is there.
 */
#include "Pointer.h"

#include "Caption.h"
#include "Frame.h"
#include "common/Contains.h"

#include <windowsx.h>

#include <algorithm>
#include <ranges>

namespace
{
// The innermost of the topmost elements at the point.
CHostElement* HitTest(CHostElement& element, POINT pt, bool bTakingMouse)
{
    // The parent is tested first, so a child is hit only where it lies within its parent's bounds.
    if (const RECT rc = element.Bounds(); element.IsHidden() || !PtInRect(&rc, pt))
        return nullptr;

    for (const CElementRef& child : std::views::reverse(element.Children()))
    {
        if (CHostElement* pHit = HitTest(*child, pt, bTakingMouse))
            return pHit;
    }
    // An element that doesn't take the mouse is passed over itself, but its children have been
    // tried by now.
    return !bTakingMouse || element.TakesMouse() ? &element : nullptr;
}

// What takes the mouse is hovered even under a panel that doesn't.
CHostElement* InnermostAt(CFrame& frame, POINT pt)
{
    CHostElement* pTarget = HitTest(frame, pt, true);
    return HitTest(pTarget ? *pTarget : frame, pt, false);
}

bool LooksDifferentWhenHovered(const CHostElement& element)
{
    const Appearance& look = element.Look();
    return element.TakesMouse() || look.backgrounds[Appearance::Hovered] || look.colors[Appearance::Hovered];
}
} // namespace

std::optional<LRESULT> CPointer::OnMessage(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (uMessage)
    {
    case WM_MOUSEMOVE:
        OnMove(pt);
        return 0;
    case WM_MOUSELEAVE:
        Hover(nullptr, {});
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnPress(pt, uMessage == WM_LBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
        OnRelease(pt);
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture ends a drag or a press without a click.
        m_dragGrip.reset();
        SetPressed(nullptr);
        return 0;
    case WM_PARENTNOTIFY:
        // A press in a child window is reported to the frame in this way, and dismisses popups
        // just as a right press does.
        if (LOWORD(wParam) != WM_LBUTTONDOWN && LOWORD(wParam) != WM_RBUTTONDOWN)
            return 0;
        [[fallthrough]];
    case WM_RBUTTONDOWN:
        m_tooltip.Hide();
        CFrame::DismissPopups(&m_frame);
        return 0;
    case WM_RBUTTONUP:
        OnRightClick(pt);
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(pt, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_MOUSEACTIVATE:
        return m_frame.GetKind() == CFrame::Kind::Dialog ? MA_ACTIVATE : MA_NOACTIVATE;
    case WM_SETCURSOR:
        // Over a child window the choice of cursor is left to that window.
        if (reinterpret_cast<HWND>(wParam) != m_frame.Window())
            return {};
        UpdateCursor();
        return TRUE;
    case WM_TIMER:
        if (wParam == CTooltip::kTimer)
            m_tooltip.OnTimer();
        return 0;
    default:
        return {};
    }
}

void CPointer::Reset()
{
    m_tooltip.Aim(nullptr);
    SetPressed(nullptr);
    for (const CElementRef& element : std::exchange(m_vecHovered, {}))
        element->m_bHovered = false;
}

void CPointer::ForgetDestroyed()
{
    std::erase_if(m_vecHovered, [](const CElementRef& element) { return !element->IsAlive(); });
}

void CPointer::OnMove(POINT pt)
{
    if (m_dragGrip)
    {
        // The message's point is stale once an earlier message has moved the window.
        POINT ptCursor{};
        GetCursorPos(&ptCursor);
        // A grip of {30, 10} and a cursor at {530, 210} put the window at {500, 200}.
        m_frame.SetPosition(ptCursor.x - m_dragGrip->x, ptCursor.y - m_dragGrip->y);
        return;
    }

    // TME_LEAVE is spent once WM_MOUSELEAVE has come, so each move asks for it again.
    TRACKMOUSEEVENT tracking{sizeof(tracking), TME_LEAVE, m_frame.Window()};
    TrackMouseEvent(&tracking);
    Hover(InnermostAt(m_frame, pt), pt);
    UpdateCursor();
}

void CPointer::OnPress(POINT pt, bool bSecond)
{
    m_tooltip.Hide();
    const CElementRef target = TargetAt(pt);
    // Asked before the popups go, because a press on the element whose popup is open must only
    // close it.
    const bool bOnlyDismisses = CFrame::OpensPopup(target);
    CFrame::DismissPopups(&m_frame);
    if (bOnlyDismisses || !m_frame.IsAlive())
        return;

    // Without a window manager nobody else would.
    if (m_frame.GetKind() == CFrame::Kind::Dialog)
        m_frame.BringToFront();

    // With the capture, the release arrives even when the pointer has left the window.
    SetCapture(m_frame.Window());
    // TargetAt gives null for a disabled element too, so the window can also be dragged by one in
    // the caption.
    if ((!target || target == &m_frame) && m_frame.GetKind() == CFrame::Kind::Dialog && pt.y < CCaption::kHeight)
        m_dragGrip = pt;
    else
        SetPressed(target);

    if (target && bSecond)
        target->Deliver({HVM_DOUBLE_CLICK, pt});
}

void CPointer::OnRelease(POINT pt)
{
    // Kept aside because the pressed state is cleared before the click. ReleaseCapture also comes
    // back at once as WM_CAPTURECHANGED, which then finds nothing left to end.
    const CElementRef pressed = m_pressed;
    m_dragGrip.reset();
    SetPressed(nullptr);
    if (GetCapture() == m_frame.Window())
        ReleaseCapture();
    if (pressed && pressed == TargetAt(pt))
        m_frame.Click(*pressed, pt);
}

void CPointer::OnRightClick(POINT pt)
{
    if (const CElementRef target = TargetAt(pt))
        target->Deliver({HVM_RIGHT_CLICK, pt});
}

// The message may come to the frame with the focus, while the pointer is over a popup.
void CPointer::OnWheel(POINT ptScreen, int nDelta)
{
    CComPtr<CFrame> spUnder = &m_frame;
    for (const CComPtr<CFrame>& spFrame : CFrame::OpenFrames())
    {
        // Where popups overlap, the last one in the list wins.
        if (const RECT rc = spFrame->ScreenBounds();
            spFrame->GetKind() == CFrame::Kind::Popup && spFrame->IsShown() && PtInRect(&rc, ptScreen))
            spUnder = spFrame;
    }

    ScreenToClient(spUnder->Window(), &ptScreen);
    CElementRef element = InnermostAt(*spUnder, ptScreen);
    // Climbs towards the frame until an element makes use of the wheel.
    while (element && !element->OnWheel(nDelta))
        element = element->Parent();
}

// A disabled element swallows the click.
CHostElement* CPointer::TargetAt(POINT pt) const
{
    CHostElement* pTarget = HitTest(m_frame, pt, true);
    return pTarget && pTarget->IsEnabled() ? pTarget : nullptr;
}

void CPointer::Hover(CHostElement* pInnermost, POINT pt)
{
    std::vector<CElementRef> vecNow;
    for (CHostElement* pElement = pInnermost; pElement; pElement = pElement->Parent())
        vecNow.emplace_back(pElement);

    const std::vector<CElementRef> vecBefore = std::exchange(m_vecHovered, vecNow);
    // The list runs from the innermost out, so the innermost element with a tooltip gets to show
    // it.
    const auto tipped = std::ranges::find_if(vecNow, [](const auto& element) { return !element->Tooltip().IsEmpty(); });
    m_tooltip.Aim(tipped == vecNow.end() ? CElementRef() : *tipped);

    // Each handler may have changed what is hovered.
    const auto update = [&](const CElementRef& element) {
        const bool bHovered = Contains(m_vecHovered, element);
        if (std::exchange(element->m_bHovered, bHovered) == bHovered)
            return;

        if (LooksDifferentWhenHovered(*element))
            element->Refresh(FALSE);
        element->Deliver({bHovered ? HVM_MOUSE_ENTER : HVM_MOUSE_LEAVE, pt});
    };
    // Leaving goes from the innermost out, entering from the outermost in. When the pointer goes
    // from button A to its neighbour B in a panel, A is left, the panel hears nothing and B is
    // entered.
    std::ranges::for_each(vecBefore, update);
    std::ranges::for_each(std::views::reverse(vecNow), update);
}

void CPointer::SetPressed(CHostElement* pElement)
{
    // Both the old element and the new one are redrawn, and m_pressed is already the new one when
    // Refresh runs. Null only lets go of the old one.
    for (const CElementRef& element : {std::exchange(m_pressed, pElement), CElementRef(pElement)})
    {
        if (!element)
            continue;

        element->m_bPressed = element == pElement;
        element->Refresh(FALSE);
    }
}

void CPointer::UpdateCursor() const
{
    // One such element in the chain is enough, so the hand also shows over the children of a link.
    const bool bHand = std::ranges::any_of(m_vecHovered, [](const CElementRef& element) {
        return element->CursorName() == L"hand" && element->IsEnabled();
    });
    SetCursor(LoadCursorW(nullptr, bHand ? IDC_HAND : IDC_ARROW));
}
