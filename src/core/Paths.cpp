/*
 * Joins the plugin id or a fixed scheme name with its separator, so that a caller can append a
 * relative name directly.
 */
#include "Paths.h"

#include "HostAccess.h"

#include <basekit/StringBundle.h>
#include <hublink/Client.h>

CZKStringW MakeResPath()
{
    return HostGetPluginId() + L"res:";
}

CZKStringW GetXtmlPath()
{
    return HostGetPluginId() + L"xtml:";
}

CZKStringW GetPluginStringPrefix()
{
    return HostGetPluginId() + L":";
}

CZKStringW GetGlobalDataMiscPath()
{
    return L"GlobalDataMisc:" + HostGetPluginId() + L"\\";
}

CZKStringW GetGlobalSysTempPath()
{
    return L"GlobalSysTemp:" + HostGetPluginId() + L"\\";
}

CZKStringW GetSysResPrefix()
{
    return L"sysres:";
}

CZKStringW GetSysResMiscPath()
{
    return GetSysResPrefix() + L"Misc\\";
}

CZKStringW GetOSRootPrefix()
{
    return L"OSRoot:";
}

LPCWSTR LoadPluginString(LPCWSTR pszKey)
{
    // With the plugin id "X", the key "Title" is looked up as "X:Title".
    return ZKStringBundle::LoadStringW(GetPluginStringPrefix() + pszKey);
}

WORD GetClientVersion()
{
    // The scheme needs a minor version below 100: 4.99 gives 499, and 500 already stands for 5.0.
    return static_cast<WORD>(Version::GetMajorVer() * 100 + Version::GetMinorVer());
}
