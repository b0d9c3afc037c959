#pragma once

#include "ExtensionPoint.h"
#include "Plugin.h"
#include "common/Extensions.h"
#include "common/Signal.h"

#include <cstring>
#include <functional>
#include <map>

// The plug-in platform: the services, classes and extension points that the client and its plug-in offer each other.
class CPluginHost : public CComImplements<IPluginHost>
{
public:
    // AddService<ISkinService>(MakeObject<CSkinService>()). It replaces an earlier one, and is held until Clear.
    template <class I>
    void AddService(std::type_identity_t<I>* pService)
    {
        m_mapServices[__uuidof(I)] = pService;
    }

    // A class whose key is the id of its interface. The element framework's classes need no entry.
    template <class I>
    void AddClass(std::function<CComPtr<I>()> create)
    {
        m_mapClasses[__uuidof(I)] = std::move(create);
    }

    // Null for none. It isn't held.
    void SetPlugin(CPlugin* pPlugin) { m_pPlugin = pPlugin; }

    // Lets go of every service, class and sink.
    void Clear();

    // The plug-in wants the items of this point asked for their properties again.
    CSignal<REFGUID> onItemsChanged;

    // IPluginHost
    STDMETHODIMP CreateObject(REFCLSID classKey, REFIID riid, void** ppObject) override;
    STDMETHODIMP GetService(REFIID riid, void** ppService) override;
    STDMETHODIMP GetExtensionPoint(REFIID pointId, IUnknown** ppPoint) override;
    STDMETHODIMP RegisterExtension(REFGUID pointId, REFGUID subId, IZKData* pFilter, IUnknown* pSink) override;
    STDMETHODIMP UnregisterExtension(REFGUID pointId, IUnknown* pSink) override;
    STDMETHODIMP RefreshExtensionItem(REFGUID pointId, REFGUID subId, BSTR bsKey, UINT_PTR nReserved) override;
    STDMETHODIMP GetPluginId(BSTR* pbsId) override;
    STDMETHODIMP GetPluginInfo(IPluginInfo** ppInfo) override;

private:
    struct GuidLess
    {
        bool operator()(REFGUID left, REFGUID right) const { return std::memcmp(&left, &right, sizeof(GUID)) < 0; }
    };

    template <class Value>
    using GuidMap = std::map<GUID, Value, GuidLess>;

    CPlugin* m_pPlugin = nullptr;
    GuidMap<CComPtr<IUnknown>> m_mapServices;
    GuidMap<std::function<CComPtr<IUnknown>()>> m_mapClasses;
    GuidMap<CComPtr<CExtensionPoint>> m_mapPoints;
};
