#pragma once

#include "Painting.h"
#include "Surface.h"
#include "common/HostObject.h"

// A surface to draw on.
struct PixmillCanvas : CLiveObject<PixmillCanvas>
{
    explicit PixmillCanvas(SIZE size) : surface(size), view{{}, surface.Bounds()} {}

    // Calls draw(y, xFirst, pixels) for each row of the rectangle that the view lets through. Both coordinates are
    // counted from the rectangle's corner.
    void ForEachRow(const RECT& rc, auto draw)
    {
        const RECT rcVisible = VisiblePart(rc);
        if (IsRectEmpty(&rcVisible))
            return;

        const POINT ptCorner{rc.left + view.ptOrigin.x, rc.top + view.ptOrigin.y};
        for (int y = rcVisible.top; y < rcVisible.bottom; ++y)
            draw(y - ptCorner.y, rcVisible.left - ptCorner.x,
                 std::span(surface.Row(y) + rcVisible.left, surface.Row(y) + rcVisible.right));
        bBlank = false;
    }

    // In the canvas's own pixels. Empty for absurd coordinates, so that no drawing overflows.
    RECT VisiblePart(const RECT& rc) const;
    bool Shows(const RECT& rc) const;

    CSurface surface;
    Pixmill::View view;
    bool bBlank = true; // a texture can then be copied and needn't be blended
};
