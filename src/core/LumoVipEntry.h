#pragma once

#include "ClassIds.h"

#include <plugin/PluginHost.h>

// The module's first contact with the host, and the keeper of the host pointer.
class CLumoVipEntry : public CComCoClass<CLSID_LumoVipEntry>, public IDispatchImpl<IPluginEntry>
{
public:
    using Interfaces = InterfaceMap<IPluginEntry, IDispatch, IProvideClassInfo>;

    ~CLumoVipEntry();

    // IPluginEntry
    STDMETHODIMP OnPluginStartup(IPluginHost* pHost, UINT_PTR nReserved) override;
    STDMETHODIMP OnPluginShutdown() override;
};
