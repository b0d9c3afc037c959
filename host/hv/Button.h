#pragma once

#include "ElementOf.h"
#include "Picture.h"

#include <hv/Controls.h>

// A picture, a text or the one beside the other, to be clicked.
class HV_API CButton : public CElementOf<IHVButton>
{
public:
    explicit CButton(LPCWSTR pszClass = L"Button") : CElementOf(pszClass) {}

    STDMETHODIMP SetImage(LPCWSTR pszPath) override;

    void OnProperties(const CProperties& properties) override;
    SIZE MeasureContent(int nMaxWidth) override;
    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;

private:
    int PictureRoom() const;

    CPicture m_picture;
};
