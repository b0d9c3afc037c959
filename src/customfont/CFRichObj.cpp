/*
 * Describes one character's frames once, in Init, and renders the current frame again at each
 * draw, so nothing shows until Init has succeeded.
 */
#include "CFRichObj.h"

#include "FontFrames.h"

STDMETHODIMP CZKCFRichObj::Init(DWORD dwFontID, const CZKStringW& strChar, DWORD dwPosition)
{
    m_strText = strChar;
    const SharedFontConfig spConfig = LoadFontConfig(dwFontID);
    if (!spConfig)
        return E_FAIL;

    m_vecFrames = DescribeCharacter(LoadFrameInfo(*spConfig), *spConfig, dwFontID, dwPosition);
    if (m_vecFrames.empty())
        return E_FAIL;

    // The first frame's cell size serves for the whole object.
    SetPixelSize(m_vecFrames.front().cellSize);
    return S_OK;
}

HRESULT CZKCFRichObj::DrawContent(HDC hdc, const RECT& rcBounds)
{
    if (m_dwFrame < m_vecFrames.size())
        BlendImage(hdc, rcBounds, RenderFrame(m_vecFrames[m_dwFrame], m_strText));
    return S_OK;
}
