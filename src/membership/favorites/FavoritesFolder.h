#pragma once

#include <basekit/Text.h>

#include <optional>

// Folders that are nested deeper below the Favorites folder are left out, in both directions.
constexpr int kMaxFolderDepth = 64;

// The user's Favorites folder as the registry names it now: a plain path without a closing backslash.
std::optional<CZKStringW> FindFavoritesFolder();
