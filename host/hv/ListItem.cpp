#include "ListItem.h"

#include <algorithm>

STDMETHODIMP CListItem::SetPicture(HostImageElement* pPicture)
{
    m_spPicture = pPicture;
    InvalidateLayout();
    return S_OK;
}

STDMETHODIMP CListItem::SetSecondPicture(HostAnimatedImage* pPicture)
{
    m_spSecondPicture = pPicture;
    return Refresh(FALSE);
}

SIZE CListItem::PictureSize() const
{
    constexpr SIZE kLargest{200, 48};

    SIZE size{};
    if (HTEXTURE hTexture = nullptr; m_spPicture && SUCCEEDED(m_spPicture->GetTexture(&hTexture)))
        GetTextureSize(hTexture, &size);
    return ShrinkToFit(size, {kLargest.cx, Place().nHeight > 0 ? Place().nHeight : kLargest.cy});
}

int CListItem::TextIndent() const
{
    const int nWidth = PictureSize().cx;
    return nWidth > 0 ? nWidth + Place().nGap : 0;
}

SIZE CListItem::MeasureContent(int nMaxWidth)
{
    const SIZE text = Look().text.Measure(Text().View(), nMaxWidth - TextIndent());
    return {TextIndent() + text.cx, std::max(text.cy, PictureSize().cy)};
}

void CListItem::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    const SIZE size = PictureSize();
    const RECT rcPicture = MakeRect({rcContent.left, Center(rcContent).y - size.cy / 2}, size);
    if (m_spSecondPicture && IsHovered())
    {
        m_spSecondPicture->Draw(hCanvas, rcPicture);
        RefreshSoon();
    }
    else if (m_spPicture)
    {
        m_spPicture->Draw(hCanvas, rcPicture);
    }
    CurrentTextStyle().Draw(hCanvas, Deflate(rcContent, {TextIndent()}), Text().View());
}
