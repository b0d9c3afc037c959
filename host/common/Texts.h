#pragma once

#include <basekit/StringBundle.h>

// A text of the host's own string bundle.
inline CZKStringW HostText(LPCWSTR pszKey)
{
    return ZKStringBundle::LoadStringW(CZKStringW(L"platform:") + pszKey);
}

// One that has a place for a number, "$N$".
inline CZKStringW HostText(LPCWSTR pszKey, DWORD dwNumber)
{
    CFmtString format;
    format.SetProperty(L"N", L"%lu", dwNumber);
    return format.DoFormat(HostText(pszKey));
}
