#include "Button.h"

#include <algorithm>

namespace
{
constexpr int kPictureGap = 6;
constexpr BYTE kDisabledAlpha = 100;
} // namespace

STDMETHODIMP CButton::SetImage(LPCWSTR pszPath)
{
    InvalidateLayout();
    return m_picture.Load(pszPath);
}

void CButton::OnProperties(const CProperties& properties)
{
    CElementOf::OnProperties(properties);
    if (const auto path = properties.Text(L"image"))
        SetImage(*path);
}

int CButton::PictureRoom() const
{
    return m_picture.IsEmpty() ? 0 : m_picture.Size().cx + kPictureGap;
}

SIZE CButton::MeasureContent(int nMaxWidth)
{
    if (Text().IsEmpty() && !m_picture.IsEmpty())
        return m_picture.Size();

    const SIZE text = Look().text.Measure(Text().View(), nMaxWidth - PictureRoom());
    return {PictureRoom() + text.cx, std::max(text.cy, m_picture.Size().cy)};
}

void CButton::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    // A button of a given size would rather lose its padding than a part of its content.
    const RECT rcWhole{0, 0, rcContent.right + Insets().right, rcContent.bottom + Insets().bottom};
    const BYTE cAlpha = IsEnabled() ? 255 : kDisabledAlpha;
    if (Text().IsEmpty())
        return m_picture.DrawCentered(hCanvas, rcWhole, cAlpha);

    const int nWidth = MeasureContent(Width(rcWhole)).cx;
    const int x = std::max<int>(0, rcContent.left + Placement::Offset(Look().text.align, Width(rcContent) - nWidth));
    m_picture.DrawCentered(hCanvas, {x, rcWhole.top, x + m_picture.Size().cx, rcWhole.bottom}, cAlpha);
    CurrentTextStyle().Draw(hCanvas, {x + PictureRoom(), rcContent.top, x + nWidth, rcContent.bottom}, Text().View());
}
