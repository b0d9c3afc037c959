#pragma once

#include <hv/Api.h>
#include <hv/Element.h>

DECLARE_UUID(IHVStyle, "7D94B0E3-21AF-4C68-8B57-E3C06F19A4D8");
struct IHVStyle : IUnknown
{
    // The style's properties. "background" is an IHVBackground, and always the same one.
    STDMETHOD(GetStyleData)(IZKData** ppData) = 0;
};

DECLARE_UUID(IHVStyleService, "1D873997-47E5-423C-956D-7ACBB4FC7F49");
struct IHVStyleService : IUnknown
{
    STDMETHOD(GetStyle)(LPCWSTR pszName, IHVStyle** ppStyle) = 0;
};

// A layout reference is the path of a layout file, "|" and the id of an element in it. The plug-in id says whose
// string bundle the layout's texts come from.
namespace Util::HV
{
// The class key of an element or a drawing object is the id of its interface.
HV_API HRESULT CreateObject(REFCLSID classKey, REFIID riid, void** ppObject);
HV_API HRESULT GetService(REFGUID service, LPCWSTR pszName, void** ppService);

HV_API HRESULT RawCreateHVElementByXtml(LPCWSTR pszLayout, IHVElement** ppElement, IHVElement* pParent,
                                        LPCWSTR pszPluginId, int nFlags);

// Fills an existing element from the layout, and puts it into the parent.
HV_API HRESULT RawInitHVElementByXtml(LPCWSTR pszLayout, IHVElement* pElement, IHVElement* pParent, LPCWSTR pszPluginId,
                                      int nFlags);

HV_API BOOL ScreenPoint2ClientPoint(IHVFrame* pFrame, POINT* pPoint);
} // namespace Util::HV
