#include "Canvas.h"
#include "Pixels.h"
#include "RoundedBox.h"
#include "Sampler.h"

namespace
{
// The mask's edge fades the picture out, not to black: only pure black will be made transparent afterwards, and a
// darker edge would stay as a fringe. For the same reason the picture's own black is made not quite pure.
ARGB Mask(ARGB picture, ARGB mask)
{
    const UINT nWhiteness = mask >> 8 & 0xFF;
    if (nWhiteness == 0)
        return kOpaque;

    const ARGB kept = Scale(picture, nWhiteness);
    return kept == kOpaque ? kOpaque + 1 : kept;
}
} // namespace

void DrawTexture(HCANVAS hCanvas, const RECT& rcTarget, HTEXTURE hTexture, DWORD)
{
    if (hTexture)
        Pixmill::DrawPart(hCanvas, rcTarget, hTexture, hTexture->surface.Bounds());
}

void Pixmill::DrawPart(HCANVAS hCanvas, const RECT& rcTarget, HTEXTURE hTexture, const RECT& rcSource,
                       const Blending& blending)
{
    if (!hCanvas || !hTexture || !hCanvas->Shows(rcTarget))
        return;

    RECT rcPart = hTexture->surface.Bounds();
    if (!IntersectRect(&rcPart, &rcPart, &rcSource))
        return;

    const SIZE sizeTarget{rcTarget.right - rcTarget.left, rcTarget.bottom - rcTarget.top};
    const CRoundedBox box(rcTarget, blending.nRadius);
    CSampler sampler(*hTexture, rcPart, sizeTarget, blending.bSmooth);
    hCanvas->ForEachRow(rcTarget, [&](int y, int x, std::span<ARGB> row) {
        const std::span<const ARGB> source = sampler.Row(y, x, row.size());
        const ARGB* pSource = source.data();
        if (hTexture->bMask)
        {
            std::ranges::transform(row, source, row.begin(), Mask);
        }
        else if (blending.cAlpha != 255 || !box.IsFullRow(y))
        {
            for (ARGB& pixel : row)
                BlendOnto(pixel, Scale(*pSource++, blending.cAlpha * box.Coverage(x++, y) / 255));
        }
        else if (hCanvas->bBlank)
        {
            std::ranges::copy(source, row.begin());
        }
        else
        {
            for (ARGB& pixel : row)
                BlendOnto(pixel, *pSource++);
        }
    });
}
