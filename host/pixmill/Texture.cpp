#include "Texture.h"

#include "Canvas.h"
#include "Pixels.h"

#include <algorithm>

HTEXTURE CanvasToTexture(HCANVAS hCanvas)
{
    const UniqueCanvas canvas(hCanvas);
    return canvas ? std::make_unique<PixmillTexture>(std::move(canvas->surface)).release() : nullptr;
}

void DeleteTexture(HTEXTURE hTexture)
{
    std::default_delete<PixmillTexture>()(hTexture);
}

BOOL GetTextureSize(HTEXTURE hTexture, SIZE* pSize)
{
    if (!hTexture || !pSize)
        return FALSE;

    *pSize = hTexture->surface.Size();
    return TRUE;
}

void SetTextureFilter(HTEXTURE hTexture, PixelFilter filter)
{
    if (hTexture)
        hTexture->bMask = filter.cKind == kFilterMask.cKind;
}

void SetTextureMode(HTEXTURE hTexture, const TextureMode& mode)
{
    if (!hTexture)
        return;

    const SIZE size = hTexture->surface.Size();
    hTexture->repeatedEdge.reset();
    if (mode.nMode == kTextureModeExtendEdges)
        hTexture->repeatedEdge = {std::clamp<LONG>(mode.nLastColumn, 0, size.cx - 1),
                                  std::clamp<LONG>(mode.nLastRow, 0, size.cy - 1)};
}

void TranslateTexture(HTEXTURE hTexture, ARGB from, ARGB to)
{
    if (hTexture)
        std::ranges::replace(hTexture->surface.Pixels(), Premultiply(from), Premultiply(to));
}
