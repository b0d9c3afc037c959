#pragma once

#include <com/Handle.h>
#include <pixmill/Api.h>

// Canvases and textures hold premultiplied pixels. Colours are passed as plain 0xAARRGGBB.
// Every function takes a null handle and then does nothing.

using ARGB = DWORD;
using HCANVAS = struct PixmillCanvas*;
using HTEXTURE = struct PixmillTexture*;

struct PixelFilter
{
    BYTE reserved[3];
    BYTE cKind;
};

// Of a canvas: text drawn on it is smoothed in shades of alpha, so that it can be blended over anything.
constexpr PixelFilter kFilterAlphaText{{0, 0, 0}, 1};

// Of a texture: drawn onto a canvas it keeps the picture where it is white and leaves opaque black where it is empty.
constexpr PixelFilter kFilterMask{{0, 0, 0}, 3};

struct TextureMode
{
    int nMode;
    int nLastColumn;
    int nLastRow;
    int reserved[2];
};

// The texture keeps its size, and the given column and row are repeated to fill a larger rectangle.
constexpr int kTextureModeExtendEdges = 4;

// Fully transparent. Null for an absurd size.
PIXMILL_API HCANVAS CreateCanvas(int nWidth, int nHeight, DWORD dwFlags);
PIXMILL_API void DeleteCanvas(HCANVAS hCanvas);
PIXMILL_API void SetCanvasFilter(HCANVAS hCanvas, PixelFilter filter);

// A device context with the canvas's pixels, as AlphaBlend wants them. It is valid as long as the canvas is.
PIXMILL_API HDC GetCanvasHandle(HCANVAS hCanvas);

// Stretches the texture over the rectangle and blends it in.
PIXMILL_API void DrawTexture(HCANVAS hCanvas, const RECT& rcTarget, HTEXTURE hTexture, DWORD dwFlags);

// The texture takes the canvas over.
PIXMILL_API HTEXTURE CanvasToTexture(HCANVAS hCanvas);
PIXMILL_API void DeleteTexture(HTEXTURE hTexture);
PIXMILL_API BOOL GetTextureSize(HTEXTURE hTexture, SIZE* pSize);
PIXMILL_API void SetTextureFilter(HTEXTURE hTexture, PixelFilter filter);
PIXMILL_API void SetTextureMode(HTEXTURE hTexture, const TextureMode& mode);

// Replaces every pixel of the one colour by the other.
PIXMILL_API void TranslateTexture(HTEXTURE hTexture, ARGB from, ARGB to);

// Alpha, hue, saturation and lightness, a byte each from the top down.
PIXMILL_API ARGB AHSLtoARGB(DWORD dwAhsl);

using UniqueCanvas = UniqueHandle<HCANVAS, DeleteCanvas>;
using UniqueTexture = UniqueHandle<HTEXTURE, DeleteTexture>;
