#pragma once

#include <basekit/Text.h>

#include <optional>

// Where the fonts and their list are kept. All paths begin with one of the host's aliases.

// Ends in a separator.
CZKStringW GetCustomFontDir();
CZKStringW GetRecommendListPath();
CZKStringW GetNewRecommendListPath();

// Doesn't end in a separator.
CZKStringW GetFontDir(DWORD dwFontID);
CZKStringW GetFontFilePath(DWORD dwFontID, const CZKStringW& strName);
CZKStringW GetFontConfigPath(DWORD dwFontID);
CZKStringW GetFontPreviewPngPath(DWORD dwFontID, const CZKStringW& strPreviewName);
CZKStringW GetFontPreviewGifPath(DWORD dwFontID, const CZKStringW& strPreviewName);
CZKStringW GetFontPackagePath(DWORD dwFontID);
CZKStringW MakeTempFilePath();

// The one test of whether a font is installed.
BOOL IsFontConfigExist(DWORD dwFontID);

// As hexadecimal text; none when the file can't be read.
std::optional<CZKStringW> GetFileHashText(LPCWSTR pszPath);

// Replaces the whole custom-font folder, downloads included, with the fonts that ship with the plug-in, and stores
// their list's hash. FALSE when the list is there but its hash can't be taken.
BOOL InstallPackagedFonts();

// If a downloaded list is waiting, logs the line and makes it the current one. It keeps waiting when the copy fails.
void PromoteNewRecommendList(LPCWSTR pszLogLine);
