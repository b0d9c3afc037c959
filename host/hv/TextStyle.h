#pragma once

#include "Palette.h"
#include "Placement.h"
#include "pixmill/Lettering.h"

// How a text is set: it wraps over at most nMaxLines, and ends in an ellipsis where it doesn't fit.
struct HV_API TextStyle
{
    Pixmill::Font font;
    ARGB color = Palette::kText;
    Placement::Side align = Placement::Side::Start;
    Placement::Side verticalAlign = Placement::Side::Middle;
    int nMaxLines = 1; // 0 for any number
    bool bUnderline = false;

    void Read(const CProperties& properties);
    SIZE Measure(std::wstring_view text, int nMaxWidth) const;
    void Draw(HCANVAS hCanvas, const RECT& rc, std::wstring_view text) const;
};
