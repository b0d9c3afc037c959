#pragma once

#include <windows.h>

#include <string>

// From the paths that callers write to the ones that Windows takes.
namespace Paths
{
void DefineAlias(LPCWSTR pszAlias, LPCWSTR pszFolder);
void ForgetAliases();

// As FS::ConvertToPureFile.
std::wstring Resolve(LPCWSTR pszPath);

// The same at the start of a file operation. It is also empty when the operation is to fail.
std::wstring ResolveFor(LPCWSTR pszOperation, LPCWSTR pszPath);

// Whether a relative path, with either slash, is sure to name an ordinary file or folder below the one it starts in.
bool StaysInside(std::wstring_view relative);

// With single backslashes for separators.
std::wstring Normalize(std::wstring_view path);
} // namespace Paths
