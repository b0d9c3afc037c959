#include <hv/Framework.h>

#include "Classes.h"
#include "Layouts.h"
#include "Styles.h"

#include <basekit/Convert.h>

HRESULT Util::HV::CreateObject(REFCLSID classKey, REFIID riid, void** ppObject)
{
    if (Diagnostics::ShouldFail(Diagnostics::Call::CreateObject, Com::GuidToString(classKey, TRUE)))
        return E_FAIL;
    return ::HV::CreateObject(classKey, riid, ppObject);
}

HRESULT Util::HV::GetService(REFGUID service, LPCWSTR, void** ppService)
{
    if (Diagnostics::ShouldFail(Diagnostics::Call::GetService, Com::GuidToString(service, TRUE)))
        return E_FAIL;
    return Styles::CreateService()->QueryInterface(service, ppService);
}

HRESULT Util::HV::RawCreateHVElementByXtml(LPCWSTR pszLayout, IHVElement** ppElement, IHVElement* pParent,
                                           LPCWSTR pszPluginId, int)
{
    if (!ppElement)
        return E_POINTER;

    const CElementRef element = ::HV::CreateFromLayout(pszLayout, CHostElement::From(pParent), pszPluginId);
    return element ? CComPtr(element->Outer()).CopyTo(ppElement) : E_FAIL;
}

HRESULT Util::HV::RawInitHVElementByXtml(LPCWSTR pszLayout, IHVElement* pElement, IHVElement* pParent,
                                         LPCWSTR pszPluginId, int)
{
    CHostElement* pFilled = CHostElement::From(pElement);
    return pFilled ? ::HV::FillFromLayout(pszLayout, *pFilled, CHostElement::From(pParent), pszPluginId) : E_INVALIDARG;
}

BOOL Util::HV::ScreenPoint2ClientPoint(IHVFrame* pFrame, POINT* pPoint)
{
    HWND hWnd = nullptr;
    return pFrame && pPoint && SUCCEEDED(pFrame->GetWindowHandle(&hWnd)) && ScreenToClient(hWnd, pPoint);
}
