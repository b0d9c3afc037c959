/*
 * Keeps ready-made pictures by frame number and draws the one whose number is current; Init gives
 * the cell size and the text, AddFrame the pictures.
 */
#include "CFStaticRichObj.h"

#include "FontFrames.h"

STDMETHODIMP CZKCFStaticRichObj::Init(DWORD dwFontID, const CZKStringW& strText)
{
    const SharedFontConfig spConfig = LoadFontConfig(dwFontID);
    SIZE cellSize{};
    // Tests both before the first change, so a failed Init leaves the object as it was.
    if (!spConfig || FAILED(spConfig->GetCFCellSize(&cellSize)))
        return E_FAIL;

    SetPixelSize(cellSize);
    m_strText = strText;
    return S_OK;
}

STDMETHODIMP CZKCFStaticRichObj::AddFrame(DWORD dwFrame, HostImageElement* pImage)
{
    if (!pImage)
        return E_FAIL;

    m_mapFrames[dwFrame] = pImage;
    return S_OK;
}

STDMETHODIMP CZKCFStaticRichObj::GetText(CZKStringW& strText)
{
    strText = m_strText;
    return S_OK;
}

HRESULT CZKCFStaticRichObj::DrawContent(HDC hdc, const RECT& rcBounds)
{
    if (const auto it = m_mapFrames.find(m_dwFrame); it != m_mapFrames.end())
        BlendImage(hdc, rcBounds, it->second);
    return S_OK;
}
