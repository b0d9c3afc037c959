#include "Canvas.h"
#include "Pixels.h"
#include "RoundedBox.h"

void Pixmill::Fill(HCANVAS hCanvas, const RECT& rc, ARGB color, int nRadius)
{
    FillGradient(hCanvas, rc, color, color, nRadius);
}

void Pixmill::FillGradient(HCANVAS hCanvas, const RECT& rc, ARGB top, ARGB bottom, int nRadius)
{
    if (!hCanvas || !hCanvas->Shows(rc))
        return;

    const CRoundedBox box(rc, nRadius);
    hCanvas->ForEachRow(rc, [&](int y, int x, std::span<ARGB> row) {
        const ARGB color = Mix(Premultiply(top), Premultiply(bottom), MulDiv(y, 256, rc.bottom - rc.top));
        if (color >= kOpaque && box.IsFullRow(y))
        {
            std::ranges::fill(row, color);
            return;
        }

        for (ARGB& pixel : row)
            BlendOnto(pixel, Scale(color, box.Coverage(x++, y)));
    });
}

void Pixmill::Outline(HCANVAS hCanvas, const RECT& rc, ARGB color, int nRadius)
{
    if (!hCanvas || !hCanvas->Shows(rc))
        return;

    const ARGB ink = Premultiply(color);
    const CRoundedBox outer(rc, nRadius);
    const CRoundedBox inner = outer.Inner();
    hCanvas->ForEachRow(rc, [&](int y, int xFirst, std::span<ARGB> row) {
        const int nCount = static_cast<int>(row.size());

        // Between the corners only the two ends of a row can be on the outline.
        const int nStep = inner.IsFullRow(y - 1) ? std::max(1, nCount - 1) : 1;
        for (int i = 0; i < nCount; i += nStep)
        {
            const UINT nOuter = outer.Coverage(xFirst + i, y);
            BlendOnto(row[i], Scale(ink, nOuter - std::min(nOuter, inner.Coverage(xFirst + i - 1, y - 1))));
        }
    });
}

void Pixmill::Line(HCANVAS hCanvas, POINT ptFrom, POINT ptTo, ARGB color, float width)
{
    if (!hCanvas)
        return;

    const int nReach = static_cast<int>(width) + 1;
    const RECT rc{std::min(ptFrom.x, ptTo.x) - nReach, std::min(ptFrom.y, ptTo.y) - nReach,
                  std::max(ptFrom.x, ptTo.x) + nReach + 1, std::max(ptFrom.y, ptTo.y) + nReach + 1};
    const double dx = ptTo.x - ptFrom.x;
    const double dy = ptTo.y - ptFrom.y;
    const double squaredLength = std::max(1.0, dx * dx + dy * dy);

    hCanvas->ForEachRow(rc, [&](int y, int x, std::span<ARGB> row) {
        const double py = rc.top + y - ptFrom.y;
        for (ARGB& pixel : row)
        {
            const double px = rc.left + x++ - ptFrom.x;
            const double along = std::clamp((px * dx + py * dy) / squaredLength, 0.0, 1.0);
            const double distance = std::hypot(px - along * dx, py - along * dy);
            const double coverage = std::clamp(width / 2 + 0.5 - distance, 0.0, 1.0);
            BlendOnto(pixel, Scale(Premultiply(color), static_cast<UINT>(255 * coverage)));
        }
    });
}
