#pragma once

#include "ElementOf.h"

#include <hv/Controls.h>

// A box that a click ticks or clears, and a text beside it.
class HV_API CCheckButton : public CElementOf<IHVCheckButton>
{
public:
    CCheckButton() : CElementOf(L"CheckButton") {}

    STDMETHODIMP GetCheck(BOOL* pbChecked) override;
    STDMETHODIMP SetCheck(BOOL bChecked) override;
    bool IsChecked() const { return m_bChecked; }

    SIZE MeasureContent(int nMaxWidth) override;
    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;
    void OnMessage(const HVMessage& message) override;

private:
    bool m_bChecked = false;
};
