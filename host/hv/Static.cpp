/*
 * Adds a text colour, a line limit and clickable links to the label.
 */
#include "Static.h"

STDMETHODIMP CStatic::SetTextColor(ARGB color)
{
    EditLook().text.color = color;
    return S_OK;
}

// All text is smooth: only so can it be blended over a picture.
STDMETHODIMP CStatic::SetSmoothText(VARIANT_BOOL bSmooth)
{
    // S_FALSE still passes SUCCEEDED, so asking for rough text is no error.
    return bSmooth ? S_OK : S_FALSE;
}

STDMETHODIMP CStatic::SetMaxLines(int nLines)
{
    EditLook().text.nMaxLines = nLines;
    return S_OK;
}

void CStatic::OnProperties(const CProperties& properties)
{
    CLabelOf::OnProperties(properties);
    if (properties.Read(L"link", m_bLink) && m_bLink)
        SetCursorStyle(L"hand");
}

void CStatic::OnMessage(const HVMessage& message)
{
    // The label handles the message first; only then does a link report its click.
    CLabelOf::OnMessage(message);
    if (message.uMessage == HVM_CLICK && m_bLink)
        FireEvent(HVE_LINK_CLICKED, nullptr);
}
