#pragma once

#include "Palette.h"
#include "common/HostObject.h"
#include "pixmill/Lettering.h"

#include <hv/Graphics.h>

// A line of text that a plug-in draws on a canvas of its own.
class CTextObject : public CComImplements<IHostTextObject>
{
public:
    STDMETHODIMP SetText(LPCWSTR pszText) override;
    STDMETHODIMP SetFont(IHostFontObject* pFont) override;
    STDMETHODIMP SetFaceName(LPCWSTR pszFace) override;
    STDMETHODIMP SetColor(ARGB color) override;
    STDMETHODIMP SetSize(double points) override;
    STDMETHODIMP SetWeight(int nWeight) override;
    STDMETHODIMP Draw(HCANVAS hCanvas, const RECT& rcBox) override;

private:
    std::wstring m_text;
    Pixmill::Font m_font;
    ARGB m_color = Palette::kText;
};
