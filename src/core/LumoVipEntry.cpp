/*
 * Stores the host pointer at startup, announces the plugin's name to the startup listeners and
 * then requests the adornment service. Shutdown and destruction both clear the pointer, so it is
 * also dropped when the object dies without a shutdown call.
 */
#include "LumoVipEntry.h"

#include "Broadcast.h"
#include "HostServices.h"

#include <basekit/StringBundle.h>

namespace
{
void AnnounceStartup(IPluginHost* pHost)
{
    CComPtr<IPluginInfo> spInfo;
    pHost->GetPluginInfo(&spInfo);
    const CComPtr<IZKData> spDescription = Util::Data::CreateZKData();
    // Without a name there is nothing to announce, but startup goes on.
    if (!spInfo || !spDescription)
        return;

    spInfo->GetPluginData(spDescription);
    Util::Convert::ConvertZKDataStringBundle(spDescription);
    const CZKStringW strPluginName = ReadStr(spDescription, L"name");
    BROADCAST(IPluginStartupListener, OnPluginStartup(strPluginName.GetBSTR()));
}
} // namespace

CLumoVipEntry::~CLumoVipEntry()
{
    SetPluginHost(nullptr);
}

STDMETHODIMP CLumoVipEntry::OnPluginStartup(IPluginHost* pHost, UINT_PTR)
{
    SetPluginHost(pHost);
    if (pHost)
        AnnounceStartup(pHost);

    // Asking makes the host create the adornment service, which must not miss the first contact events.
    CComPtr<IUnknown> spAdornLogic;
    // The reference is held only until this method returns, and a failed request doesn't fail the
    // startup.
    HostGetService(__uuidof(IAdornLogicMgr), reinterpret_cast<void**>(&spAdornLogic));
    return S_OK;
}

STDMETHODIMP CLumoVipEntry::OnPluginShutdown()
{
    SetPluginHost(nullptr);
    return S_OK;
}
