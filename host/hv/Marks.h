#pragma once

#include <pixmill/Pixmill.h>

// The small signs of the controls, each drawn around its centre.
namespace Marks
{
void Tick(HCANVAS hCanvas, POINT pt, ARGB color);
void Cross(HCANVAS hCanvas, POINT pt, ARGB color);
void ArrowDown(HCANVAS hCanvas, POINT pt, ARGB color);
void ArrowRight(HCANVAS hCanvas, POINT pt, ARGB color);
} // namespace Marks
