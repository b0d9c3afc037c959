#pragma once

#include "ElementOf.h"

#include <hv/Controls.h>

// A row of a drop-down list: a picture, which moves under the pointer, and a text.
class CListItem : public CElementOf<HostListItem>
{
public:
    CListItem() : CElementOf(L"ListItem") {}

    STDMETHODIMP SetPicture(HostImageElement* pPicture) override;
    STDMETHODIMP SetSecondPicture(HostAnimatedImage* pPicture) override;

    SIZE MeasureContent(int nMaxWidth) override;
    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;

private:
    SIZE PictureSize() const;
    int TextIndent() const;

    CComPtr<HostImageElement> m_spPicture;
    CComPtr<HostAnimatedImage> m_spSecondPicture;
};
