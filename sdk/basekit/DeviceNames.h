#pragma once

#include <algorithm>
#include <string>

// Whether Windows takes a file or folder of this name for a device. It looks only at what comes before the first dot,
// less its closing blanks.
inline bool IsDeviceName(std::wstring_view name)
{
    std::wstring stem(name.substr(0, name.find(L'.')));
    stem.erase(stem.find_last_not_of(L' ') + 1);
    if (stem.size() == 4 && std::wstring_view(L"0123456789¹²³").find(stem.back()) != stem.npos)
        stem.back() = L'1';

    constexpr const wchar_t* kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"COM1", L"LPT1", L"CONIN$", L"CONOUT$"};
    return std::ranges::any_of(kDevices, [&](auto pszDevice) { return _wcsicmp(stem.c_str(), pszDevice) == 0; });
}
