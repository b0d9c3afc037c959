#include "ColorBackground.h"

#include "pixmill/Painting.h"

STDMETHODIMP CColorBackground::Draw(HCANVAS hCanvas, const RECT& rcTarget)
{
    Pixmill::FillGradient(hCanvas, rcTarget, m_paint.top, m_paint.bottom, m_paint.nRadius);
    if (m_paint.border)
        Pixmill::Outline(hCanvas, rcTarget, m_paint.border, m_paint.nRadius);
    return S_OK;
}

STDMETHODIMP CColorBackground::SetColor(ARGB color)
{
    m_paint.top = m_paint.bottom = color;
    return S_OK;
}
