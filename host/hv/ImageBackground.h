#pragma once

#include "Picture.h"
#include "common/HostObject.h"
#include "pixmill/Painting.h"

#include <hv/Graphics.h>

#include <optional>

// A background that is a picture: stretched, stretched in the middle only, or cut to fit.
class CImageBackground : public CComImplements<HostImageElement>
{
public:
    using Interfaces = InterfaceMap<HostImageElement, IHVBackground>;

    STDMETHODIMP Draw(HCANVAS hCanvas, const RECT& rcTarget) override;
    STDMETHODIMP SetImagePath(LPCWSTR pszPath) override;
    STDMETHODIMP SetImageOption(int nOption) override;
    STDMETHODIMP GetTexture(HTEXTURE* phTexture) override;
    STDMETHODIMP SetTexture(HTEXTURE hTexture) override;
    STDMETHODIMP SetNineGrid(double left, double top, double right, double bottom) override;
    STDMETHODIMP SetSourceRect(double left, double top, double right, double bottom) override;
    STDMETHODIMP SetImageFlag(BOOL bSmooth) override;
    STDMETHODIMP SetDrawMode(ImageDrawMode mode) override;
    STDMETHODIMP SetAlpha(BYTE cAlpha) override;

private:
    void DrawNineGrid(HCANVAS hCanvas, const RECT& rcTarget, const RECT& rcSource) const;

    CPicture m_picture;
    RECT m_rcGrid{};
    std::optional<RECT> m_sourceRect;
    ImageDrawMode m_mode = ImageDraw_Stretch;
    Pixmill::Blending m_blending;
};
