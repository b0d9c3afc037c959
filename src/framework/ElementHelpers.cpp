#include "ElementHelpers.h"

#include "HostAccess.h"

#include <optional>

namespace
{
// None when there is no host at all.
std::optional<CZKStringW> GetLayoutOwnerId(IPluginHost* pHost)
{
    CComPtr<IPluginHost> spHost = pHost;
    if (!spHost && !GetPluginHost(&spHost))
        return std::nullopt;

    CZKStringW strId;
    spHost->GetPluginId(strId.Receive());
    return strId.IsEmpty() ? HostGetPluginId() : strId;
}
} // namespace

HRESULT CreateElementByXtml(LPCWSTR pszLayout, IHVElement** ppElement, IHVElement* pParent, IPluginHost* pHost,
                            int nFlags)
{
    const std::optional<CZKStringW> id = GetLayoutOwnerId(pHost);
    return id ? Util::HV::RawCreateHVElementByXtml(pszLayout, ppElement, pParent, *id, nFlags) : E_FAIL;
}

HRESULT InitElementByXtml(LPCWSTR pszLayout, IHVElement* pElement, IHVElement* pParent, IPluginHost* pHost, int nFlags)
{
    const std::optional<CZKStringW> id = GetLayoutOwnerId(pHost);
    return id ? Util::HV::RawInitHVElementByXtml(pszLayout, pElement, pParent, *id, nFlags) : E_FAIL;
}

BOOL GetHVService(IHVStyleService** ppService)
{
    return SUCCEEDED(Util::HV::GetService(__uuidof(IHVStyleService), nullptr, reinterpret_cast<void**>(ppService)));
}
