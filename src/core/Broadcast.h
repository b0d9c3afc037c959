#pragma once

#include "HostAccess.h"

#include <plugin/Listeners.h>

// Asked anew for every broadcast. The list keeps its listeners alive, so they may unregister while they are called.
template <class I>
std::vector<CComPtr<I>> GetExtensionsByName(UINT_PTR nReserved, LPCWSTR pszEventName)
{
    CComPtr<IUnknown> spPoint;
    if (!HostGetExtensionPoint(__uuidof(I), &spPoint))
        return {};
    return CollectExtensions<I>(spPoint, nReserved, pszEventName);
}

// "OnReport(pszId)" gives "OnReport".
CZKStringW GetEventName(std::wstring_view callText);

// BROADCAST(IAdornChangeListener, OnDataFetchedEvt(dwUin, cType)) makes the call on every listener of that event.
// Their results are ignored.
#define BROADCAST(I, call)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        for (const CComPtr<I>& spListener : GetExtensionsByName<I>(0, GetEventName(L"" #call)))                        \
            spListener->call;                                                                                          \
    } while (false)

// Counts a user's action or a failure.
void OnReport(LPCWSTR pszReportId);
