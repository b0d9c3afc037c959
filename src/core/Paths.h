#pragma once

#include <basekit/Text.h>

// Prefixes that the host resolves. The caller appends the rest of the path.
CZKStringW MakeResPath();
CZKStringW GetXtmlPath();
CZKStringW GetPluginStringPrefix();
CZKStringW GetGlobalDataMiscPath();
CZKStringW GetGlobalSysTempPath();
CZKStringW GetSysResPrefix();
CZKStringW GetSysResMiscPath();
CZKStringW GetOSRootPrefix();

// The text belongs to the string bundle: use it or copy it at once.
LPCWSTR LoadPluginString(LPCWSTR pszKey);

// Version 4.8 is 408.
WORD GetClientVersion();
