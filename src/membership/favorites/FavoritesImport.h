#pragma once

#include <basekit/Text.h>

#include <optional>

// Writes the folders and links of a downloaded list into the Favorites folder, and answers how many shortcuts it wrote.
// Nothing when the list or the folder isn't available, or when there were links and none could be written.
std::optional<DWORD> ImportFavorites(LPCWSTR pszListPath);
