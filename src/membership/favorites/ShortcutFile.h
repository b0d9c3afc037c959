#pragma once

#include <basekit/Text.h>

#include <optional>

// Internet shortcuts: the ".url" files of the Favorites folder.

// Replaces a shortcut of the same name. The path is one for the base library.
bool WriteShortcutFile(const CZKStringW& strPath, const CZKStringW& strUrl);

// The whole URL, empty when the shortcut has none. Nothing when the file can't be read. The path is a plain one.
std::optional<CZKStringW> ReadShortcutUrl(LPCWSTR pszPath);
