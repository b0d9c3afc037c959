#pragma once

#include <pixmill/Pixmill.h>

constexpr ARGB MakeARGB(BYTE cAlpha, BYTE cRed, BYTE cGreen, BYTE cBlue)
{
    return ARGB{cAlpha} << 24 | ARGB{cRed} << 16 | ARGB{cGreen} << 8 | cBlue;
}

// The colour comes out opaque, whatever its top byte holds.
constexpr ARGB ColorRefToARGB(COLORREF color)
{
    return MakeARGB(0xFF, GetRValue(color), GetGValue(color), GetBValue(color));
}
