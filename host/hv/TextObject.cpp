/*
 * Holds a text, a font and a colour, and draws them as one line centred in a box. Each setter
 * stores its own part and measuring waits until Draw, so the setters can be called in any order.
 */
#include "TextObject.h"

#include "FontObject.h"
#include "Geometry.h"

#include <algorithm>
#include <cmath>

STDMETHODIMP CTextObject::SetText(LPCWSTR pszText)
{
    m_text = pszText ? pszText : L"";
    return S_OK;
}

STDMETHODIMP CTextObject::SetFont(IHostFontObject* pFont)
{
    const CComQIPtr<IFontTraits> spTraits(pFont);
    if (!spTraits)
        return E_INVALIDARG;

    // Only the slant is taken from the font object; face, size and weight have setters of their
    // own.
    m_font.bItalic = spTraits->IsItalic();
    return S_OK;
}

STDMETHODIMP CTextObject::SetFaceName(LPCWSTR pszFace)
{
    m_font.face = pszFace ? pszFace : L"";
    return S_OK;
}

STDMETHODIMP CTextObject::SetColor(ARGB color)
{
    m_color = color;
    return S_OK;
}

STDMETHODIMP CTextObject::SetSize(double points)
{
    constexpr double kPixelsPerPoint = 96.0 / 72;

    const bool bSane = points > 0 && points < SHRT_MAX;
    // 12 points become 16 pixels. A size that is refused sets 0 pixels and doesn't keep the old
    // one.
    m_font.nPixels = bSane ? std::lround(points * kPixelsPerPoint) : 0;
    return bSane ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CTextObject::SetWeight(int nWeight)
{
    m_font.bBold = nWeight >= FW_SEMIBOLD;
    return S_OK;
}

STDMETHODIMP CTextObject::Draw(HCANVAS hCanvas, const RECT& rcBox)
{
    // With the edges held to 16 bits, widths and heights worked out from them can't overflow.
    const auto [nLeast, nGreatest] = std::minmax({rcBox.left, rcBox.top, rcBox.right, rcBox.bottom});
    if (!hCanvas || nLeast < SHRT_MIN || nGreatest > SHRT_MAX)
        return E_INVALIDARG;

    const RECT rcLine = CenteredIn(rcBox, Pixmill::MeasureLine(m_font, m_text));
    Pixmill::WriteLine(hCanvas, {rcLine.left, rcLine.top}, m_font, m_text, m_color);
    return S_OK;
}
