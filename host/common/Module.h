#pragma once

#include <basekit/Text.h>

#include <windows.h>

#include <climits>
#include <string>

extern "C" IMAGE_DOS_HEADER __ImageBase;

// The DLL or the program that the calling code is part of.
inline HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

inline CZKStringW PathBesideThisModule(LPCWSTR pszName)
{
    std::wstring path(SHRT_MAX, L'\0');
    path.resize(GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.rfind(L'\\') + 1) + pszName;
}
