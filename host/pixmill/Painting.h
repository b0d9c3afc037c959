#pragma once

#include <pixmill/Pixmill.h>

// What the host draws with, beyond what a plug-in may.
namespace Pixmill
{
// Where on a canvas the point (0, 0) lies, and the part of it that drawing may change. Both in the canvas's pixels.
struct View
{
    POINT ptOrigin;
    RECT rcClip;
};

PIXMILL_API View GetView(HCANVAS hCanvas);
PIXMILL_API void SetView(HCANVAS hCanvas, const View& view);

// Shapes have smooth edges. An outline is one pixel wide and lies inside its rectangle.
PIXMILL_API void Fill(HCANVAS hCanvas, const RECT& rc, ARGB color, int nRadius = 0);
PIXMILL_API void FillGradient(HCANVAS hCanvas, const RECT& rc, ARGB top, ARGB bottom, int nRadius = 0);
PIXMILL_API void Outline(HCANVAS hCanvas, const RECT& rc, ARGB color, int nRadius = 0);

// From the centre of one pixel to the centre of another.
PIXMILL_API void Line(HCANVAS hCanvas, POINT ptFrom, POINT ptTo, ARGB color, float width = 1.5f);

struct Blending
{
    BYTE cAlpha = 255;
    bool bSmooth = true;
    int nRadius = 0; // rounds the corners of the target
};

// Stretches a part of the texture over the target.
PIXMILL_API void DrawPart(HCANVAS hCanvas, const RECT& rcTarget, HTEXTURE hTexture, const RECT& rcSource,
                          const Blending& blending = {});

// Gives back the fonts, glyphs and bitmaps that are kept for the next drawing.
PIXMILL_API void EmptyCaches();
} // namespace Pixmill
