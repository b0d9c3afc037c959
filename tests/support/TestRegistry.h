#pragma once

#include <com/Handle.h>

#include <string>

// Below HKEY_CLASSES_ROOT.

inline bool HasClassesKey(const std::wstring& key)
{
    HKEY hKey = nullptr;
    RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), &hKey);
    return UniqueKey(hKey) != nullptr;
}

// Empty when it is missing.
inline std::wstring ReadClassesValue(const std::wstring& key, LPCWSTR pszName = nullptr)
{
    wchar_t szValue[1024]{};
    DWORD cbValue = sizeof(szValue);
    RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), pszName, RRF_RT_REG_SZ, nullptr, szValue, &cbValue);
    return szValue;
}
