#pragma once

#include <basekit/Text.h>

// Writes the list of the Favorites folder's folders and shortcuts. The list replaces the server's, so the answer is
// false when the folder can't be found or listed, or the file can't be completely written.
[[nodiscard]] bool ExportFavorites(LPCWSTR pszListPath);
