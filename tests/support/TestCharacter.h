#pragma once

#include "hv/richedit/EmbeddedObject.h"

// An embedded object as a plug-in makes them: a square of one colour that stands for a text, and says when it changes.
class CTestCharacter : public CEmbeddedObject, public IHostOleObjectText
{
public:
    using Interfaces = InterfaceMap<IHostRichOleObject, IOleObject, IViewObject, IHostOleObjectText>;

    static constexpr int kSide = 24;
    static constexpr size_t kPixels = kSide * kSide;

    explicit CTestCharacter(LPCWSTR pszText) : m_strText(pszText) {}

    int DrawCount() const { return m_nDraws; }
    bool IsAdvised() const { return m_spSink; }

    void SetColor(ARGB color)
    {
        m_color = color;
        if (m_spSink)
            m_spSink->OnViewChange(DVASPECT_CONTENT, -1);
    }

    STDMETHODIMP GetText(BSTR* pbsText) override { return m_strText.CopyTo(pbsText); }

    STDMETHODIMP GetExtent(DWORD, SIZEL* pSize) override
    {
        constexpr LONG kHimetricSide = 635;
        *pSize = {kHimetricSide, kHimetricSide};
        return S_OK;
    }

    STDMETHODIMP Advise(IAdviseSink* pSink, DWORD* pdwCookie) override
    {
        m_spSink = pSink;
        *pdwCookie = 1;
        return S_OK;
    }

    STDMETHODIMP Unadvise(DWORD) override
    {
        m_spSink.Release();
        return S_OK;
    }

    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdc, LPCRECTL pBounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override
    {
        ++m_nDraws;
        const RECT rcBounds{pBounds->left, pBounds->top, pBounds->right, pBounds->bottom};
        SetDCBrushColor(hdc, RGB(m_color >> 16, m_color >> 8, m_color));
        FillRect(hdc, &rcBounds, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        return S_OK;
    }

private:
    CZKStringW m_strText;
    ARGB m_color = 0xFF000000;
    int m_nDraws = 0;
    CComPtr<IAdviseSink> m_spSink;
};
