#pragma once

#include "common/HostObject.h"

#include <hv/Graphics.h>

// A background of one colour, or of one that runs into another, perhaps with round corners and a border.
class CColorBackground : public CComImplements<HostColorElement>
{
public:
    using Interfaces = InterfaceMap<HostColorElement, IHVBackground>;

    struct Paint
    {
        ARGB top = 0;
        ARGB bottom = 0;
        ARGB border = 0;
        int nRadius = 0;
    };

    CColorBackground() = default;
    explicit CColorBackground(const Paint& paint) : m_paint(paint) {}

    STDMETHODIMP Draw(HCANVAS hCanvas, const RECT& rcTarget) override;
    STDMETHODIMP SetColor(ARGB color) override;

private:
    Paint m_paint;
};
