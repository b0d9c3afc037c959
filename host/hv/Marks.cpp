#include "Marks.h"

#include "pixmill/Painting.h"

namespace
{
void Stroke(HCANVAS hCanvas, POINT pt, ARGB color, float width, std::initializer_list<POINT> path)
{
    for (const POINT* p = path.begin(); p + 1 != path.end(); ++p)
        Pixmill::Line(hCanvas, {pt.x + p[0].x, pt.y + p[0].y}, {pt.x + p[1].x, pt.y + p[1].y}, color, width);
}
} // namespace

void Marks::Tick(HCANVAS hCanvas, POINT pt, ARGB color)
{
    Stroke(hCanvas, pt, color, 1.8f, {{-4, 0}, {-2, 2}, {3, -3}});
}

void Marks::Cross(HCANVAS hCanvas, POINT pt, ARGB color)
{
    Stroke(hCanvas, pt, color, 1.3f, {{-4, -4}, {4, 4}});
    Stroke(hCanvas, pt, color, 1.3f, {{-4, 4}, {4, -4}});
}

void Marks::ArrowDown(HCANVAS hCanvas, POINT pt, ARGB color)
{
    Stroke(hCanvas, pt, color, 1.4f, {{-4, -2}, {0, 2}, {4, -2}});
}

void Marks::ArrowRight(HCANVAS hCanvas, POINT pt, ARGB color)
{
    Stroke(hCanvas, pt, color, 1.4f, {{-2, -4}, {2, 0}, {-2, 4}});
}
