#pragma once

#include "UserView.h"
#include "hv/ElementOf.h"

#include <plugin/UserElements.h>

// A user's avatar: the initials of the name, on colours that go by the number. Its text is the initials.
class CHeadImage : public CElementOf<IHVHeadImage>, public CUserView
{
public:
    CHeadImage() : CElementOf(L"HeadImage") {}

    // IHVHeadImage
    STDMETHODIMP SetUin(DWORD dwUin) override { return SetUser(dwUin); }
    STDMETHODIMP SetGrayed(BOOL bGrayed) override;
    STDMETHODIMP SetOpacity(int nPercent) override;
    STDMETHODIMP SetBorderWidth(int nWidth) override;
    STDMETHODIMP Reload() override;
    STDMETHODIMP SetImageRect(RECT rcImage) override;
    STDMETHODIMP SetCornerRadius(int nRadius) override;

    void OnProperties(const CProperties& properties) override;
    SIZE MeasureContent(int nMaxWidth) override;
    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;

private:
    static constexpr int kOpaquePercent = 100;

    void Update() override;
    ARGB Fade(ARGB color) const;

    bool m_bGrayed = false;
    int m_nOpacity = kOpaquePercent;
    int m_nBorderWidth = 0;
    int m_nRadius = INT_MAX;
    std::optional<RECT> m_rcImage; // within the content; all of it when empty
};
