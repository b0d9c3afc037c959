#pragma once

#include "common/HostObject.h"

#include <hv/Graphics.h>

DECLARE_UUID(IFontTraits, "6F0D2B71-94C3-4E58-A1B6-3C7E85D2F940");
struct IFontTraits : IUnknown
{
    STDMETHOD_(bool, IsItalic)() = 0;
};

// The traits of a font that a text object doesn't keep itself.
class CFontObject : public CComImplements<IHostFontObject, IFontTraits>
{
public:
    STDMETHODIMP_(bool) IsItalic() override { return m_bItalic; }

    STDMETHODIMP SetItalic(BOOL bItalic) override
    {
        m_bItalic = bItalic;
        return S_OK;
    }

private:
    bool m_bItalic = false;
};
