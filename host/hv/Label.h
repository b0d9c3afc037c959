#pragma once

#include "ElementOf.h"

#include <hv/Controls.h>

// An element whose content is its text.
template <class I>
class CLabelOf : public CElementOf<I>
{
public:
    SIZE MeasureContent(int nMaxWidth) override { return this->Look().text.Measure(this->Text().View(), nMaxWidth); }

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override
    {
        this->CurrentTextStyle().Draw(hCanvas, rcContent, this->Text().View());
    }

protected:
    using CElementOf<I>::CElementOf;
};

class CRichText : public CLabelOf<IHVRichText>
{
public:
    CRichText() : CLabelOf(L"RichText") {}
};
