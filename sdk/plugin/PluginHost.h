#pragma once

#include <basekit/DataReaders.h>

DECLARE_UUID(IPluginInfo, "61B7F0A4-93DE-4725-BC18-0F5D2E8A7C39");
struct IPluginInfo : IUnknown
{
    STDMETHOD(GetPluginData)(IZKData* pData) = 0;
};

// The host as one plug-in sees it.
DECLARE_UUID(IPluginHost, "D85C2B17-4E90-4A63-97F1-3B6A0C84E5D2");
struct IPluginHost : IUnknown
{
    STDMETHOD(CreateObject)(REFCLSID classKey, REFIID riid, void** ppObject) = 0;

    // The host keeps one instance of each service, the plug-in's own among them.
    STDMETHOD(GetService)(REFIID riid, void** ppService) = 0;
    STDMETHOD(Reserved3)() { return E_NOTIMPL; }

    // The answer is an IExtensionPoint.
    STDMETHOD(GetExtensionPoint)(REFIID pointId, IUnknown** ppPoint) = 0;
    STDMETHOD(RegisterExtension)(REFGUID pointId, REFGUID subId, IZKData* pFilter, IUnknown* pSink) = 0;
    STDMETHOD(Reserved6)() { return E_NOTIMPL; }
    STDMETHOD(UnregisterExtension)(REFGUID pointId, IUnknown* pSink) = 0;
    STDMETHOD(Reserved8)() { return E_NOTIMPL; }
    STDMETHOD(Reserved9)() { return E_NOTIMPL; }

    // Has the host ask for an item's properties again.
    STDMETHOD(RefreshExtensionItem)(REFGUID pointId, REFGUID subId, BSTR bsKey, UINT_PTR nReserved) = 0;
    STDMETHOD(GetPluginId)(BSTR* pbsId) = 0;
    STDMETHOD(Reserved12)() { return E_NOTIMPL; }
    STDMETHOD(Reserved13)() { return E_NOTIMPL; }
    STDMETHOD(GetPluginInfo)(IPluginInfo** ppInfo) = 0;
};

DECLARE_UUID(IPluginEntry, "AC92728F-C7A3-4CA4-A12A-7878897B8BF8");
struct IPluginEntry : IDispatch
{
    STDMETHOD(OnPluginStartup)(IPluginHost* pHost, UINT_PTR nReserved) = 0;
    STDMETHOD(OnPluginShutdown)() = 0;
};

// Every service and extension of a plug-in is initialised once it is made, and uninitialised before shut-down.
DECLARE_UUID(IHostExtensionBase, "2A9E5D71-C0B8-4F34-A6E2-8D17B3F94C05");
struct IHostExtensionBase : IDispatch
{
    STDMETHOD(Initialize)() = 0;
    STDMETHOD(Uninitialize)() = 0;
};

DECLARE_UUID(IHostExtension, "2A9E5D72-C0B8-4F34-A6E2-8D17B3F94C05");
struct IHostExtension : IHostExtensionBase
{
    // Asked once for each point that the plug-in's description lists for the class. An event interface's point is
    // named by the interface's id.
    STDMETHOD(GetEventSink)(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) = 0;
};

DECLARE_UUID(IExtensionItem, "E65CE72A-4611-4AD3-ABF0-23CB3D38DC8E");
struct IExtensionItem : IUnknown
{
    STDMETHOD(GetExtensionObject)(REFIID riid, void** ppObject) = 0;
};

DECLARE_UUID(IExtensionPoint, "B4037F6C-15E2-49DA-83A9-6C7E1D50F2B8");
struct IExtensionPoint : IUnknown
{
    // The IExtensionItem objects that listen for the event at this moment, in the order of their registration.
    STDMETHOD(GetExtensionList)(UINT_PTR nReserved, LPCWSTR pszEventName, IZKArray** ppList) = 0;
};

// The objects at an extension point that answer I. An item that can't be fetched ends the list.
template <class I>
std::vector<CComPtr<I>> CollectExtensions(IUnknown* pPoint, UINT_PTR nReserved, LPCWSTR pszEventName)
{
    CComPtr<IZKArray> spList;
    if (const CComQIPtr<IExtensionPoint> spPoint{pPoint})
        spPoint->GetExtensionList(nReserved, pszEventName, &spList);

    std::vector<CComPtr<I>> vecObjects;
    for (DWORD i = 0, dwCount = CountOf(spList); i < dwCount; ++i)
    {
        CComPtr<IExtensionItem> spItem;
        if (FAILED(spList->GetInterface(i, IID_PPV_ARGS(&spItem))))
            break;

        CComPtr<I> spObject;
        if (SUCCEEDED(spItem->GetExtensionObject(IID_PPV_ARGS(&spObject))) && spObject)
            vecObjects.push_back(std::move(spObject));
    }
    return vecObjects;
}
