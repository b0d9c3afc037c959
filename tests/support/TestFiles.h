#pragma once

#include <basekit/Data.h>

#include <ostream>

// Lets GoogleTest show a text as a text.
void PrintTo(const CZKStringW& strText, std::ostream* pStream);

// Bytes written out by hand: "01 0A ff".
CZKBuffer Bytes(std::string_view hex);

// The same bytes in the other container.
CZKBuffer ToBytes(std::string_view text);
std::string ToText(std::span<const BYTE> bytes);

// These take plain paths and paths with an alias, and no failure rule reaches them.

// Makes the folders above the file.
void WriteTestFile(LPCWSTR pszPath, std::string_view content);
void WriteTestFile(LPCWSTR pszPath, const CZKBuffer& bufContent);

// Empty when the file is missing.
std::string ReadTestFile(LPCWSTR pszPath);

// Everything below a folder, sorted, in UTF-8: "a.txt", "sub/", "sub/b.txt". Empty when the folder is missing.
std::vector<std::string> ListTree(LPCWSTR pszFolder);
