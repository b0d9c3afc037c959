#include "PluginHost.h"

#include "hv/Classes.h"

#include <array>

namespace
{
class CPluginInfo : public CComImplements<IPluginInfo>
{
public:
    explicit CPluginInfo(IZKData* pDescription) : m_spDescription(pDescription) {}

    STDMETHODIMP GetPluginData(IZKData* pData) override { return m_spDescription->CopyTo(pData); }

private:
    const CComPtr<IZKData> m_spDescription;
};

// Objects are asked for with every character that is drawn, so this allocates nothing.
bool ShouldFail(Diagnostics::Call call, REFGUID id)
{
    std::array<wchar_t, 39> text;
    StringFromGUID2(id, text.data(), static_cast<int>(text.size()));
    return Diagnostics::ShouldFail(call, text.data());
}
} // namespace

void CPluginHost::Clear()
{
    // Whatever goes may still call in, so it must not go from inside the maps.
    const auto mapPoints = std::exchange(m_mapPoints, {});
    const auto mapClasses = std::exchange(m_mapClasses, {});
    const auto mapServices = std::exchange(m_mapServices, {});
}

STDMETHODIMP CPluginHost::CreateObject(REFCLSID classKey, REFIID riid, void** ppObject)
{
    if (!ppObject)
        return E_POINTER;
    if (ShouldFail(Diagnostics::Call::CreateObject, classKey))
        return E_OUTOFMEMORY;

    if (const auto it = m_mapClasses.find(classKey); it != m_mapClasses.end())
    {
        const CComPtr<IUnknown> spObject = it->second();
        return spObject ? spObject->QueryInterface(riid, ppObject) : E_FAIL;
    }
    if (m_pPlugin && SUCCEEDED(m_pPlugin->CreateObject(classKey, riid, ppObject)))
        return S_OK;
    return HV::CreateObject(classKey, riid, ppObject);
}

STDMETHODIMP CPluginHost::GetService(REFIID riid, void** ppService)
{
    if (!ppService)
        return E_POINTER;
    if (ShouldFail(Diagnostics::Call::GetService, riid))
        return E_NOINTERFACE;

    if (const auto it = m_mapServices.find(riid); it != m_mapServices.end())
        return it->second->QueryInterface(riid, ppService);
    return m_pPlugin ? m_pPlugin->GetService(riid, ppService) : E_NOINTERFACE;
}

STDMETHODIMP CPluginHost::GetExtensionPoint(REFIID pointId, IUnknown** ppPoint)
{
    const auto it = m_mapPoints.find(pointId);
    return it != m_mapPoints.end() ? it->second.CopyTo(ppPoint) : E_NOINTERFACE;
}

// This client has one place for each point and raises one kind of each event, so neither sub id nor filter narrows
// anything.
STDMETHODIMP CPluginHost::RegisterExtension(REFGUID pointId, REFGUID, IZKData*, IUnknown* pSink)
{
    if (!pSink)
        return E_INVALIDARG;

    CComPtr<CExtensionPoint>& spPoint = m_mapPoints[pointId];
    if (!spPoint)
        spPoint = MakeObject<CExtensionPoint>();
    spPoint->Add(pSink);
    return S_OK;
}

STDMETHODIMP CPluginHost::UnregisterExtension(REFGUID pointId, IUnknown* pSink)
{
    const auto it = m_mapPoints.find(pointId);
    return it != m_mapPoints.end() && it->second->Remove(pSink) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CPluginHost::RefreshExtensionItem(REFGUID pointId, REFGUID, BSTR, UINT_PTR)
{
    onItemsChanged.Raise(pointId);
    return S_OK;
}

STDMETHODIMP CPluginHost::GetPluginId(BSTR* pbsId)
{
    return m_pPlugin ? m_pPlugin->GetDescription().strId.CopyTo(pbsId) : E_UNEXPECTED;
}

STDMETHODIMP CPluginHost::GetPluginInfo(IPluginInfo** ppInfo)
{
    return m_pPlugin ? MakeObject<CPluginInfo>(m_pPlugin->GetDescription().spTree).CopyTo(ppInfo) : E_UNEXPECTED;
}
