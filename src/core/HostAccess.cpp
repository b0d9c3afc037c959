#include "HostAccess.h"

namespace
{
IPluginHost* g_pHost = nullptr;

template <class Operation, class... Args>
BOOL CallHost(Operation pfnOperation, const Args&... args)
{
    CComPtr<IPluginHost> spHost;
    return GetPluginHost(&spHost) && SUCCEEDED((spHost.Get()->*pfnOperation)(args...));
}
} // namespace

void SetPluginHost(IPluginHost* pHost)
{
    g_pHost = pHost;
}

BOOL GetPluginHost(IPluginHost** ppHost)
{
    return g_pHost && SUCCEEDED(CComPtr(g_pHost).CopyTo(ppHost));
}

BOOL HostCreateObject(REFCLSID classKey, REFIID riid, void** ppObject)
{
    return CallHost(&IPluginHost::CreateObject, classKey, riid, ppObject);
}

BOOL HostGetService(REFIID riid, void** ppService)
{
    return CallHost(&IPluginHost::GetService, riid, ppService);
}

BOOL HostGetExtensionPoint(REFIID listenerIid, IUnknown** ppPoint)
{
    return CallHost(&IPluginHost::GetExtensionPoint, listenerIid, ppPoint);
}

BOOL RegisterWithHost(REFGUID pointId, REFGUID subId, IZKData* pFilter, IUnknown* pSink)
{
    return CallHost(&IPluginHost::RegisterExtension, pointId, subId, pFilter, pSink);
}

BOOL UnregisterFromHost(REFGUID pointId, IUnknown* pSink)
{
    return CallHost(&IPluginHost::UnregisterExtension, pointId, pSink);
}

BOOL HostRefreshExtensionItem(REFGUID pointId, REFGUID subId, BSTR bsKey, UINT_PTR nReserved)
{
    return CallHost(&IPluginHost::RefreshExtensionItem, pointId, subId, bsKey, nReserved);
}

CZKStringW HostGetPluginId()
{
    CZKStringW strId;
    CallHost(&IPluginHost::GetPluginId, strId.Receive());
    return strId;
}
