#pragma once

#include "Picture.h"
#include "common/HostObject.h"

#include <hv/Graphics.h>

// A background that is a moving picture. Whoever draws it sees to it that it is drawn again.
class CAnimatedImage : public CComImplements<HostAnimatedImage>
{
public:
    using Interfaces = InterfaceMap<HostAnimatedImage, IHVBackground>;

    STDMETHODIMP LoadImageFile(LPCWSTR pszPath) override { return m_picture.Load(pszPath, CPicture::Motion::Moving); }

    STDMETHODIMP Draw(HCANVAS hCanvas, const RECT& rcTarget) override
    {
        m_picture.DrawCentered(hCanvas, rcTarget);
        return S_OK;
    }

private:
    CPicture m_picture;
};
