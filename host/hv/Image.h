#pragma once

#include "ElementOf.h"
#include "Picture.h"

#include <hv/Controls.h>

// An element whose content is a picture.
template <class I, CPicture::Motion kMotion>
class CImageOf : public CElementOf<I>
{
public:
    explicit CImageOf(LPCWSTR pszClass = kMotion == CPicture::Motion::Still ? L"Image" : L"Gif")
        : CElementOf<I>(pszClass)
    {
    }

    STDMETHODIMP SetImage(LPCWSTR pszPath) override
    {
        this->InvalidateLayout();
        return m_picture.Load(pszPath, kMotion);
    }

    void OnProperties(const CProperties& properties) override
    {
        CElementOf<I>::OnProperties(properties);
        if (const auto path = properties.Text(L"image"))
            SetImage(*path);
    }

    SIZE MeasureContent(int) override { return m_picture.Size(); }

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override
    {
        m_picture.DrawCentered(hCanvas, rcContent);
        if (m_picture.IsMoving())
            this->RefreshSoon();
    }

private:
    CPicture m_picture;
};

using CImage = CImageOf<IHVImage, CPicture::Motion::Still>;
using CGifImage = CImageOf<IHVGifImage, CPicture::Motion::Moving>;
