/*
 * Draws the thumb of a scrolling list, with its length and place worked out from the counts.
 */
#include "ScrollThumb.h"

#include "Geometry.h"
#include "Palette.h"
#include "pixmill/Painting.h"

#include <algorithm>

void ScrollThumb::Draw(HCANVAS hCanvas, const RECT& rcTrack, int nShown, int nTotal, int nFirst)
{
    constexpr int kShortest = 24;
    // This also keeps the divisor nTotal - nShown above zero.
    if (nShown >= nTotal)
        return;

    const int nTrack = Height(rcTrack);
    const int nLength = std::max(kShortest, MulDiv(nTrack, nShown, nTotal));
    const int nTop = rcTrack.top + MulDiv(nTrack - nLength, nFirst, nTotal - nShown);
    Pixmill::Fill(hCanvas, {rcTrack.left, nTop, rcTrack.right, nTop + nLength}, Palette::kBorder, Width(rcTrack) / 2);
}
