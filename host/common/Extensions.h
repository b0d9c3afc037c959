#pragma once

#include <plugin/PluginHost.h>

// The sinks that are registered at a point at this moment.
template <class I>
std::vector<CComPtr<I>> GetSinks(IPluginHost* pHost, REFGUID pointId = __uuidof(I))
{
    CComPtr<IUnknown> spPoint;
    pHost->GetExtensionPoint(pointId, &spPoint);
    return CollectExtensions<I>(spPoint, 0, nullptr);
}

// RaiseEvent(pHost, &ILoginCompleteEvents::OnFinalLoginOk, 0) calls every sink of the event's interface.
template <class I, class... Parameters>
void RaiseEvent(IPluginHost* pHost, HRESULT (STDMETHODCALLTYPE I::*pfnEvent)(Parameters...),
                std::type_identity_t<Parameters>... args)
{
    for (const CComPtr<I>& spSink : GetSinks<I>(pHost))
        (spSink.Get()->*pfnEvent)(args...);
}
