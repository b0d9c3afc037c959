#pragma once

#include "ElementOf.h"

#include <hv/Controls.h>

// A column of any elements that scrolls by the wheel.
class HV_API CListBox : public CElementOf<IHVListBox>
{
public:
    explicit CListBox(LPCWSTR pszClass = L"List") : CElementOf(pszClass) {}

    STDMETHODIMP SetItemHeight(int nHeight) override;
    STDMETHODIMP AppendItem(HostListItem* pItem) override;

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;
    bool OnWheel(int nDelta) override;

protected:
    void ArrangeChildren(const RECT& rcContent) override;

private:
    int m_nItemHeight = Placement::kAuto;
    int m_nScrolled = 0;
    int m_nOverflow = 0;
};
