/*
 * Makes and deletes canvases and works out which of their pixels a drawing may change. SetView
 * stores an origin and a clip, and VisiblePart applies both to a rectangle for Shows and
 * ForEachRow.
 */
#include "Canvas.h"

#include <algorithm>

RECT PixmillCanvas::VisiblePart(const RECT& rc) const
{
    // Adding the origin to a coordinate near the limits of LONG would overflow.
    constexpr LONG kMaxCoordinate = 1 << 24;
    const auto [nLeast, nGreatest] = std::minmax({rc.left, rc.top, rc.right, rc.bottom});
    if (nLeast < -kMaxCoordinate || nGreatest > kMaxCoordinate)
        return {};

    const auto [x, y] = view.ptOrigin;
    // A rectangle outside the clip comes out with its edges crossed, which IsRectEmpty counts as
    // empty.
    return {std::max(rc.left + x, view.rcClip.left), std::max(rc.top + y, view.rcClip.top),
            std::min(rc.right + x, view.rcClip.right), std::min(rc.bottom + y, view.rcClip.bottom)};
}

bool PixmillCanvas::Shows(const RECT& rc) const
{
    const RECT rcVisible = VisiblePart(rc);
    return !IsRectEmpty(&rcVisible);
}

HCANVAS CreateCanvas(int nWidth, int nHeight, DWORD)
{
    return CSurface::IsSaneSize(nWidth, nHeight) ? std::make_unique<PixmillCanvas>(SIZE{nWidth, nHeight}).release()
                                                 : nullptr;
}

void DeleteCanvas(HCANVAS hCanvas)
{
    std::default_delete<PixmillCanvas>()(hCanvas);
}

// The one filter of a canvas asks for text in shades of alpha, and we draw no other kind.
void SetCanvasFilter(HCANVAS, PixelFilter) {}

HDC GetCanvasHandle(HCANVAS hCanvas)
{
    if (!hCanvas)
        return nullptr;

    // Whatever GDI draws through the handle goes unnoticed here, so from now on textures must be
    // blended and not copied.
    hCanvas->bBlank = false;
    return hCanvas->surface.DC();
}

Pixmill::View Pixmill::GetView(HCANVAS hCanvas)
{
    return hCanvas ? hCanvas->view : View{};
}

void Pixmill::SetView(HCANVAS hCanvas, const View& view)
{
    if (!hCanvas)
        return;

    const RECT rcBounds = hCanvas->surface.Bounds();
    hCanvas->view.ptOrigin = view.ptOrigin;
    // The clip must stay within the surface, because ForEachRow turns it straight into pixel
    // addresses.
    IntersectRect(&hCanvas->view.rcClip, &view.rcClip, &rcBounds);
}
