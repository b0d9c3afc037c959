#pragma once

#include "Image.h"
#include "Panel.h"
#include "Static.h"

// The icon, the title and the close button at the top of a frame.
class CCaption : public CPanel
{
public:
    static constexpr int kHeight = 36;

    CCaption() : CPanel(L"Caption") {}

    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData* pData) override;

    void SetTitle(LPCWSTR pszTitle, ARGB color);
    HRESULT SetIcon(LPCWSTR pszPath);
    void SetOffset(POINT pt);

private:
    CComPtr<CPanel> m_spHeading;
    CComPtr<CImage> m_spIcon;
    CComPtr<CStatic> m_spTitle;
    CElementRef m_closeButton;
};
