// Where an element lies, and how it gets onto the screen.

#include "Arranging.h"
#include "Frame.h"
#include "FrameWindow.h"
#include "common/Answer.h"
#include "pixmill/Painting.h"

SIZE CHostElement::MeasureContent(int nMaxWidth)
{
    return Arranging::MeasureChildren(*this, nMaxWidth);
}

void CHostElement::Arrange(const RECT& rc)
{
    m_rcBounds = rc;
    ArrangeChildren(Deflate(rc, Insets()));
}

void CHostElement::ArrangeChildren(const RECT& rcContent)
{
    Arranging::PlaceChildren(*this, rcContent, m_rcBounds);
}

void CHostElement::InvalidateLayout()
{
    if (CFrame* pFrame = Frame(); pFrame && !std::exchange(pFrame->m_bLayoutStale, true))
        pFrame->m_pWindow->Invalidate(pFrame->m_rcBounds);
}

RECT CHostElement::Bounds()
{
    if (CFrame* pFrame = Frame())
        pFrame->UpdateLayout();
    else if (!m_pParent)
        Arrange(MakeRect(m_placement.position.value_or(POINT{}), Arranging::WantedSize(*this, SHRT_MAX)));
    else
        m_pParent->Bounds();
    return m_rcBounds;
}

RECT CHostElement::ScreenBounds()
{
    RECT rc = Bounds();
    if (HWND hWnd = nullptr; SUCCEEDED(GetWindowHandle(&hWnd)))
        MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

STDMETHODIMP CHostElement::GetFrameRect(RECT* pRect)
{
    return Answer(pRect, Bounds());
}

STDMETHODIMP CHostElement::GetRect(RECT* pRect)
{
    RETURN_IF_FAILED(GetFrameRect(pRect));
    if (m_pParent)
    {
        const RECT rcContent = Deflate(m_pParent->m_rcBounds, m_pParent->Insets());
        OffsetRect(pRect, -rcContent.left, -rcContent.top);
    }
    return S_OK;
}

STDMETHODIMP CHostElement::Refresh(BOOL bAtOnce)
{
    CFrame* pFrame = Frame();
    if (!pFrame || !pFrame->Window())
        return S_OK;

    pFrame->m_pWindow->Invalidate(m_rcBounds);
    if (bAtOnce)
        UpdateWindow(pFrame->Window());
    return S_OK;
}

void CHostElement::RefreshSoon()
{
    if (CFrame* pFrame = Frame())
        pFrame->m_pWindow->InvalidateSoon(m_rcBounds);
}

Appearance::State CHostElement::CurrentState() const
{
    if (!IsEnabled())
        return Appearance::Disabled;
    if (m_bSelected)
        return Appearance::Selected;
    if (m_bHovered)
        return m_bPressed ? Appearance::Pressed : Appearance::Hovered;
    return Appearance::Normal;
}

TextStyle CHostElement::CurrentTextStyle() const
{
    return m_appearance.TextIn(CurrentState());
}

void CHostElement::Paint(HCANVAS hCanvas)
{
    const Pixmill::View outerView = Pixmill::GetView(hCanvas);
    Pixmill::View view{{m_rcBounds.left, m_rcBounds.top}};
    if (m_bHidden || !IntersectRect(&view.rcClip, &outerView.rcClip, &m_rcBounds))
        return;

    Pixmill::SetView(hCanvas, view);
    if (const CComPtr<IHVBackground> spBackground = m_appearance.BackgroundIn(CurrentState()))
        spBackground->Draw(hCanvas, {0, 0, Width(m_rcBounds), Height(m_rcBounds)});

    Deliver({.uMessage = HVM_PAINT, .lParam = reinterpret_cast<UINT_PTR>(hCanvas)});
    for (const CElementRef& child : std::vector(m_vecChildren))
        child->Paint(hCanvas);
    Pixmill::SetView(hCanvas, outerView);
}
