#pragma once

#include <basekit/Data.h>
#include <com/Handle.h>

#include <functional>

// Files and folders by their plain paths. Everything fails on an empty path, and whatever writes makes the folders
// above its target.
namespace Disk
{
bool IsFile(const std::wstring& path);
bool HasParent(const std::wstring& path);

// The names in a folder. False when it can't be listed.
bool List(const std::wstring& folder, std::vector<std::wstring>& vecNames, LPCWSTR pszPattern = L"*");

// Null on failure.
UniqueKernelHandle Open(const std::wstring& path, DWORD dwAccess, DWORD dwDisposition);

bool Append(HANDLE hFile, std::span<const BYTE> bytes);
bool Write(const std::wstring& path, std::span<const BYTE> bytes);

// Refuses a file that is absurdly large.
bool Read(const std::wstring& path, CZKBuffer& bufBytes);

bool MakeFolder(const std::wstring& folder);

// A file, or a folder with all that is in it. A link is removed, not followed.
bool Remove(const std::wstring& path);

// A file, or a folder's contents.
bool Copy(const std::wstring& from, const std::wstring& to);

// What follows never shows a state halfway, even when the process is killed.

bool Move(const std::wstring& from, const std::wstring& to);
bool Replace(const std::wstring& path, std::span<const BYTE> bytes);
bool ReplaceByCopy(const std::wstring& from, const std::wstring& to);
bool RemoveFolder(const std::wstring& folder);

// Lets `fill` write into a draft of the folder, which takes the folder's place only when `fill` succeeds.
bool UpdateFolder(const std::wstring& folder, const std::function<bool(const std::wstring& draft)>& fill);
} // namespace Disk
