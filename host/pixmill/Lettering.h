#pragma once

#include <pixmill/Pixmill.h>

#include <string>
#include <string_view>

// One line of text. A character that the face lacks is taken from a face that has it.
namespace Pixmill
{
struct Font
{
    std::wstring face; // empty for the default face
    int nPixels = 13;  // a font of an absurd size draws nothing
    bool bBold = false;
    bool bItalic = false;

    auto operator<=>(const Font&) const = default;
};

// An installed face that shows both Latin and Chinese.
PIXMILL_API LPCWSTR GetDefaultFace();

PIXMILL_API SIZE MeasureLine(const Font& font, std::wstring_view text);

// The point is the line's top left corner.
PIXMILL_API void WriteLine(HCANVAS hCanvas, POINT pt, const Font& font, std::wstring_view text, ARGB color);
} // namespace Pixmill
