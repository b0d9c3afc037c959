#include "ListBox.h"

#include "pixmill/Painting.h"

#include <algorithm>

namespace
{
constexpr int kPixelsPerNotch = 48;
constexpr int kThumbWidth = 4;
constexpr int kScrollBarWidth = kThumbWidth + 4;
constexpr int kShortestThumb = 24;
} // namespace

STDMETHODIMP CListBox::SetItemHeight(int nHeight)
{
    m_nItemHeight = nHeight;
    for (const CElementRef& item : Children())
        item->EditPlace().nHeight = nHeight;
    return S_OK;
}

STDMETHODIMP CListBox::AppendItem(HostListItem* pItem)
{
    CHostElement* pRow = From(pItem);
    if (!pRow)
        return E_INVALIDARG;

    pRow->EditPlace().nHeight = m_nItemHeight;
    return pRow->OnCreate(Outer(), nullptr);
}

void CListBox::ArrangeChildren(const RECT& rcContent)
{
    RECT rcAll = rcContent;
    if (MeasureContent(Width(rcAll)).cy > Height(rcContent))
        rcAll.right -= kScrollBarWidth;

    m_nOverflow = std::max<int>(0, MeasureContent(Width(rcAll)).cy - Height(rcContent));
    m_nScrolled = std::clamp(m_nScrolled, 0, m_nOverflow);
    rcAll.bottom += m_nOverflow;
    OffsetRect(&rcAll, 0, -m_nScrolled);
    CElementOf::ArrangeChildren(rcAll);
}

void CListBox::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    if (m_nOverflow == 0)
        return;

    const int nTrack = Height(rcContent);
    const int nThumb = std::max(kShortestThumb, MulDiv(nTrack, nTrack, nTrack + m_nOverflow));
    const POINT pt{rcContent.right - kThumbWidth - 1,
                   rcContent.top + MulDiv(nTrack - nThumb, m_nScrolled, m_nOverflow)};
    Pixmill::Fill(hCanvas, MakeRect(pt, {kThumbWidth, nThumb}), Palette::kBorder, kThumbWidth / 2);
}

bool CListBox::OnWheel(int nDelta)
{
    m_nScrolled -= MulDiv(nDelta, kPixelsPerNotch, WHEEL_DELTA);
    InvalidateLayout();
    return m_nOverflow > 0;
}
