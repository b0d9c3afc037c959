#include "FavoritesFolder.h"

namespace
{
constexpr LPCWSTR kShellFoldersKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
}

std::optional<CZKStringW> FindFavoritesFolder()
{
    wchar_t szValue[MAX_PATH]{};
    DWORD cbValue = sizeof(szValue);
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFoldersKey, L"Favorites",
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, szValue, &cbValue) != ERROR_SUCCESS)
        return std::nullopt;

    // The count includes the terminator.
    wchar_t szFolder[MAX_PATH];
    const DWORD cchFolder = ExpandEnvironmentStringsW(szValue, szFolder, std::size(szFolder));
    if (cchFolder <= 1 || cchFolder > std::size(szFolder))
        return std::nullopt;
    return szFolder;
}
