#include "ListBox.h"

#include "ScrollThumb.h"

#include <algorithm>

namespace
{
constexpr int kPixelsPerNotch = 48;
constexpr int kScrollBarWidth = ScrollThumb::kWidth + 4;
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
    const int nTrack = Height(rcContent);
    const RECT rcTrack{rcContent.right - ScrollThumb::kWidth - 1, rcContent.top, rcContent.right - 1, rcContent.bottom};
    ScrollThumb::Draw(hCanvas, rcTrack, nTrack, nTrack + m_nOverflow, m_nScrolled);
}

bool CListBox::OnWheel(int nDelta)
{
    m_nScrolled -= MulDiv(nDelta, kPixelsPerNotch, WHEEL_DELTA);
    InvalidateLayout();
    return m_nOverflow > 0;
}
