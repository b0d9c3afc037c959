#pragma once

#include "ComServer.h"
#include "PluginDescription.h"

#include <plugin/PluginHost.h>

#include <memory>

// A loaded plug-in and its life cycle: the entry object and the components that its description lists.
class CPlugin
{
public:
    // The module lies beside the package folder. Null, with the reason in the log, when either is unusable.
    static std::unique_ptr<CPlugin> Load(const CZKStringW& strPackageFolder, LPCWSTR pszServer);

    CPlugin(PluginDescription description, LPCWSTR pszModulePath);

    const PluginDescription& GetDescription() const { return m_description; }

    // The host must outlive Stop.
    HRESULT Start(IPluginHost* pHost);
    void Stop();

    // Each answers E_NOINTERFACE for an id that the description doesn't list.
    HRESULT GetService(REFIID riid, void** ppService);
    HRESULT CreateObject(REFCLSID classKey, REFIID riid, void** ppObject) const;

private:
    IHostExtensionBase* GetComponent(size_t nIndex);
    void PullSinks(IHostExtensionBase* pComponent, const std::vector<GUID>& vecPoints);

    const PluginDescription m_description;
    const CComServer m_server;
    IPluginHost* m_pHost = nullptr; // while components may be made
    CComPtr<IPluginEntry> m_spEntry;
    std::vector<CComPtr<IHostExtensionBase>> m_vecComponents;
};
