#include "ImageObject.h"

#include <hv/Framework.h>

#include <algorithm>

HRESULT CImageObject::Load(LPCWSTR pszPath, int nLimit)
{
    RETURN_IF_FAILED(Util::HV::CreateObject(IID_HostImageElement, IID_PPV_ARGS(&m_spImage)));
    RETURN_IF_FAILED(m_spImage->SetImagePath(pszPath));

    HTEXTURE hTexture = nullptr;
    m_spImage->GetTexture(&hTexture);
    if (!GetTextureSize(hTexture, &m_size))
        return E_FAIL;

    if (const int nLonger = std::max(m_size.cx, m_size.cy); nLonger > nLimit)
        m_size = {std::max(MulDiv(m_size.cx, nLimit, nLonger), 1), std::max(MulDiv(m_size.cy, nLimit, nLonger), 1)};
    return S_OK;
}

STDMETHODIMP CImageObject::GetExtent(DWORD, SIZEL* pSize)
{
    if (!pSize)
        return E_POINTER;

    *pSize = PixelsToHimetric(m_size);
    return S_OK;
}

STDMETHODIMP CImageObject::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdc, LPCRECTL pBounds, LPCRECTL,
                                BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (!pBounds)
        return E_INVALIDARG;

    const UniqueCanvas canvas(CreateCanvas(m_size.cx, m_size.cy, 0));
    RETURN_IF_FAILED(m_spImage->Draw(canvas.get(), {0, 0, m_size.cx, m_size.cy}));
    GdiAlphaBlend(hdc, pBounds->left, pBounds->top, m_size.cx, m_size.cy, GetCanvasHandle(canvas.get()), 0, 0,
                  m_size.cx, m_size.cy, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    return S_OK;
}
