#pragma once

#include <plugin/PluginHost.h>

// Every call into the host's plug-in platform goes through these. Without a host they fail quietly, so feature code
// never tests the host pointer itself.

// For the entry object only. The pointer is kept without a reference.
void SetPluginHost(IPluginHost* pHost);

BOOL GetPluginHost(IPluginHost** ppHost);

BOOL HostCreateObject(REFCLSID classKey, REFIID riid, void** ppObject);
BOOL HostGetService(REFIID riid, void** ppService);
BOOL HostGetExtensionPoint(REFIID listenerIid, IUnknown** ppPoint);
BOOL RegisterWithHost(REFGUID pointId, REFGUID subId, IZKData* pFilter, IUnknown* pSink);
BOOL UnregisterFromHost(REFGUID pointId, IUnknown* pSink);
BOOL HostRefreshExtensionItem(REFGUID pointId, REFGUID subId, BSTR bsKey, UINT_PTR nReserved);
CZKStringW HostGetPluginId();

template <class I>
BOOL GetHostService(I** ppService)
{
    return HostGetService(__uuidof(I), reinterpret_cast<void**>(ppService));
}

// The host knows its classes, and ours too, by the id of their interface.
template <class I>
BOOL CreateHostObject(I** ppObject)
{
    return HostCreateObject(__uuidof(I), __uuidof(I), reinterpret_cast<void**>(ppObject));
}

inline CZKBSTR MakeBSTR(LPCWSTR pszText)
{
    return CZKBSTR(pszText ? pszText : L"");
}

// Owned by the string.
inline BSTR GetBSTROfString(const CZKStringW& strText)
{
    return strText.GetBSTR();
}
