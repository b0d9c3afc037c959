#include "Plugin.h"

#include "basekit/HostLog.h"
#include "basekit/Runtime.h"

#include <algorithm>
#include <ranges>

std::unique_ptr<CPlugin> CPlugin::Load(const CZKStringW& strPackageFolder, LPCWSTR pszServer)
{
    std::optional<PluginDescription> description = PluginDescription::Read(strPackageFolder + L"\\plugin.xml");
    if (!description)
    {
        HostLog::Write(kLogLevelError, L"Client", L"No usable plugin.xml in %s", strPackageFolder.GetString());
        return nullptr;
    }

    const CZKStringW strId = description->strId;
    const CZKStringW strModulePath = strPackageFolder + L"\\..\\" + description->strModule;
    auto pPlugin = std::make_unique<CPlugin>(std::move(*description), strModulePath);
    if (!pPlugin->m_server.IsLoaded())
    {
        HostLog::Write(kLogLevelError, L"Client", L"%s doesn't load as a COM server", strModulePath.GetString());
        return nullptr;
    }

    Runtime::DefineAlias(strId + L":", strPackageFolder);
    Runtime::DefineAlias(strId + L"res:", strPackageFolder + L"\\res");
    Runtime::DefineAlias(strId + L"xtml:", strPackageFolder + L"\\xtml");
    Runtime::LoadStringBundle(strId, strPackageFolder + L"\\strings", pszServer);
    return pPlugin;
}

CPlugin::CPlugin(PluginDescription description, LPCWSTR pszModulePath)
    : m_description(std::move(description)), m_server(pszModulePath),
      m_vecComponents(m_description.vecComponents.size())
{
}

HRESULT CPlugin::Start(IPluginHost* pHost)
{
    RETURN_IF_FAILED(m_server.CreateInstance(m_description.entryId, IID_PPV_ARGS(&m_spEntry)));
    m_pHost = pHost;
    RETURN_IF_FAILED(m_spEntry->OnPluginStartup(pHost, 0));

    // A component that only serves is made when it is first asked for.
    for (size_t i = 0; i < m_vecComponents.size(); ++i)
    {
        if (!m_description.vecComponents[i].vecPoints.empty())
            GetComponent(i);
    }
    return S_OK;
}

void CPlugin::Stop()
{
    if (!std::exchange(m_pHost, nullptr))
        return;

    for (IHostExtensionBase* pComponent : m_vecComponents | std::views::reverse)
    {
        if (pComponent)
            pComponent->Uninitialize();
    }
    m_spEntry->OnPluginShutdown();

    for (CComPtr<IHostExtensionBase>& spComponent : m_vecComponents | std::views::reverse)
        spComponent.Release();
    m_spEntry.Release();
}

HRESULT CPlugin::GetService(REFIID riid, void** ppService)
{
    const auto& vecListed = m_description.vecComponents;
    const auto it = std::ranges::find(vecListed, riid, &PluginDescription::Component::serviceId);
    IHostExtensionBase* pComponent = it != vecListed.end() ? GetComponent(it - vecListed.begin()) : nullptr;
    return pComponent ? pComponent->QueryInterface(riid, ppService) : E_NOINTERFACE;
}

HRESULT CPlugin::CreateObject(REFCLSID classKey, REFIID riid, void** ppObject) const
{
    const auto it = std::ranges::find(m_description.vecClasses, classKey, &PluginDescription::Class::key);
    return it != m_description.vecClasses.end() ? m_server.CreateInstance(it->classId, riid, ppObject) : E_NOINTERFACE;
}

IHostExtensionBase* CPlugin::GetComponent(size_t nIndex)
{
    const PluginDescription::Component& listed = m_description.vecComponents[nIndex];
    CComPtr<IHostExtensionBase>& spComponent = m_vecComponents[nIndex];
    if (!spComponent && m_pHost && SUCCEEDED(m_server.CreateInstance(listed.classId, IID_PPV_ARGS(&spComponent))))
    {
        spComponent->Initialize();
        PullSinks(spComponent, listed.vecPoints);
    }
    return spComponent;
}

void CPlugin::PullSinks(IHostExtensionBase* pComponent, const std::vector<GUID>& vecPoints)
{
    const CComQIPtr<IHostExtension> spExtension(pComponent);
    for (const GUID& pointId : vecPoints)
    {
        CComPtr<IUnknown> spSink;
        if (spExtension && SUCCEEDED(spExtension->GetEventSink(pointId, 0, 0, &spSink)) && spSink)
            m_pHost->RegisterExtension(pointId, GUID_NULL, nullptr, spSink);
    }
}
