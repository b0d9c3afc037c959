#pragma once

#include <hv/Element.h>

// What a page's script sees as its external object.
DECLARE_UUID(IHVWebExternal, "420CCE46-EB35-4ABB-BB0A-7B7F2C751A19");
struct IHVWebExternal : IUnknown
{
    STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD wFlags, DISPPARAMS*, VARIANT* pResult, EXCEPINFO*, UINT*) = 0;
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR* ppszNames, UINT nNames, LCID, DISPID* pIds) = 0;
    STDMETHOD(OnWebExternalEvent3)() = 0;
    STDMETHOD(OnWebExternalEvent4)(UINT_PTR, UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnWebExternalEvent5)() = 0;
    STDMETHOD(OnWebExternalEvent6)() = 0;
    STDMETHOD(OnWebExternalEvent7)() = 0;
    STDMETHOD(OnWebExternalEvent8)(UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnWebExternalEvent9)() = 0;
};

DECLARE_UUID(IHVWebElement, "98D2202C-F969-4186-87A6-5008E5BCDED8");
struct IHVWebElement : IHVStandardElement
{
    STDMETHOD(Navigate)(BSTR bsUrl) = 0;
    STDMETHOD(SetExternal)(IUnknown* pExternal) = 0;
};
