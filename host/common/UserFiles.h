#pragma once

#include <basekit/Text.h>

// Where a file of one user's lies. The name may have folders in it.
inline CZKStringW UserFilePath(DWORD dwUin, LPCWSTR pszName)
{
    return CZKStringW::Format(L"UserData:%lu\\%s", dwUin, pszName);
}
