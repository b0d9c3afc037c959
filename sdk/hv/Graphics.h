#pragma once

#include <com/Guid.h>
#include <pixmill/Pixmill.h>

// What an element paints behind its content. One may serve many elements.
DECLARE_UUID(IHVBackground, "A75AA927-727A-4F97-85EF-71565B3D6840");
struct IHVBackground : IUnknown
{
    STDMETHOD(Draw)(HCANVAS hCanvas, const RECT& rcTarget) = 0;
};

DECLARE_UUID(HostColorElement, "02E0D433-A732-417B-9109-4054079CDD74");
struct HostColorElement : IHVBackground
{
    STDMETHOD(SetColor)(ARGB color) = 0;
};

enum ImageDrawMode
{
    ImageDraw_Stretch = 0,
    ImageDraw_NineGrid = 1,
    ImageDraw_Cover = 3, // keeps its proportions and is cut to fill the rectangle
};

// Load the file anew, since it may have been replaced under the same name.
constexpr int kImageOptionUncached = 1;

DECLARE_UUID(HostImageElement, "40C0A0B4-33E3-4091-AE36-918F9C09E350");
struct HostImageElement : IHVBackground
{
    // PNG or GIF, told by the file's content. A file that doesn't load fails the call and leaves no picture.
    STDMETHOD(SetImagePath)(LPCWSTR pszPath) = 0;
    STDMETHOD(SetImageOption)(int nOption) = 0;

    // The element owns its texture.
    STDMETHOD(GetTexture)(HTEXTURE* phTexture) = 0;
    STDMETHOD(SetTexture)(HTEXTURE hTexture) = 0;

    // The edges of the stretched middle, all counted from the picture's left and top.
    STDMETHOD(SetNineGrid)(double left, double top, double right, double bottom) = 0;
    STDMETHOD(SetSourceRect)(double left, double top, double right, double bottom) = 0;

    // Whether a stretched picture is smoothed; it is at first.
    STDMETHOD(SetImageFlag)(BOOL bSmooth) = 0;
    STDMETHOD(SetDrawMode)(ImageDrawMode mode) = 0;
    STDMETHOD(SetAlpha)(BYTE cAlpha) = 0;
};

// Draws the frame of an animated GIF that is due.
DECLARE_UUID(HostAnimatedImage, "84102DD0-1A02-4B9B-A504-A7A7B39852A9");
struct HostAnimatedImage : IHVBackground
{
    STDMETHOD(LoadImageFile)(LPCWSTR pszPath) = 0;
};

DECLARE_UUID(IHostFontObject, "208308FE-CD22-4420-BF71-80396E326181");
struct IHostFontObject : IUnknown
{
    STDMETHOD(SetItalic)(BOOL bItalic) = 0;
};

DECLARE_UUID(IHostTextObject, "69AD07EA-62E0-4E59-BC30-2DA4A934A1E5");
struct IHostTextObject : IUnknown
{
    STDMETHOD(SetText)(LPCWSTR pszText) = 0;
    STDMETHOD(SetFont)(IHostFontObject* pFont) = 0;
    STDMETHOD(SetFaceName)(LPCWSTR pszFace) = 0;
    STDMETHOD(SetColor)(ARGB color) = 0;
    STDMETHOD(SetSize)(double points) = 0;
    STDMETHOD(SetWeight)(int nWeight) = 0;

    // Centred in the box.
    STDMETHOD(Draw)(HCANVAS hCanvas, const RECT& rcBox) = 0;
};
