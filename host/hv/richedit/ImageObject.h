#pragma once

#include "EmbeddedObject.h"

// An embedded object that shows one still picture.
class CImageObject : public CEmbeddedObject
{
public:
    STDMETHODIMP GetExtent(DWORD dwAspect, SIZEL* pSize) override;
    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdc, LPCRECTL pBounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;

protected:
    // A picture that is wider or higher than the limit is scaled down to it.
    HRESULT Load(LPCWSTR pszPath, int nLimit);
    SIZE GetSize() const { return m_size; }

private:
    CComPtr<HostImageElement> m_spImage;
    SIZE m_size{};
};
