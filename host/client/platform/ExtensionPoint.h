#pragma once

#include "common/HostObject.h"

#include <plugin/PluginHost.h>

// The sinks that are registered at one point. Each listens for all of the point's events.
class CExtensionPoint : public CComImplements<IExtensionPoint>
{
public:
    void Add(IUnknown* pSink);

    // False when the sink isn't registered here.
    bool Remove(IUnknown* pSink);

    // IExtensionPoint
    STDMETHODIMP GetExtensionList(UINT_PTR nReserved, LPCWSTR pszEventName, IZKArray** ppList) override;

private:
    std::vector<CComPtr<IUnknown>> m_vecSinks;
};
