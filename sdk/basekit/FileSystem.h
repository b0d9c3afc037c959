#pragma once

#include <basekit/Data.h>

// A path is either a plain Windows path or begins with an alias that the host resolves: "GlobalDataMisc:",
// "GlobalSysTemp:", "sysres:", "platformres:", "OSRoot:" (followed by a plain path), and a plug-in's id followed by
// ":", "res:" or "xtml:". Either slash separates, and separators may be doubled.

DECLARE_UUID(IZKFile, "8E1D7C34-52B9-4F06-A7D3-19C4E85B2A60");

// Closed at the latest by its last release.
struct IZKFile : IUnknown
{
    // Fails unless every byte was written.
    STDMETHOD(Write)(const void* pBytes, DWORD cbBytes) = 0;
    STDMETHOD(Close)() = 0;
};

namespace FS
{
// For writing, from the start: the file is created, or emptied when it exists.
constexpr DWORD kModeCreateWrite = 0x1002;

// The plain path. Empty when the alias is unknown or the path would leave the alias's folder.
BASEKIT_API CZKStringW ConvertToPureFile(LPCWSTR pszPath);
BASEKIT_API CZKStringW CombineQNC(LPCWSTR pszAlias, LPCWSTR pszPath);

// TRUE for a file, not for a folder.
BASEKIT_API BOOL IsFileExist(LPCWSTR pszPath);

// Whatever writes a file makes the folders above it.
BASEKIT_API BOOL CreateFileW(LPCWSTR pszPath, DWORD dwMode, IZKFile** ppFile);
BASEKIT_API BOOL DeleteFileW(LPCWSTR pszPath);

// Both replace an existing target, in one step.
BASEKIT_API BOOL CopyFileW(LPCWSTR pszFrom, LPCWSTR pszTo);
BASEKIT_API BOOL RenameFile(LPCWSTR pszFrom, LPCWSTR pszTo);

// TRUE also when the folder exists already.
BASEKIT_API BOOL CreateDirectoryW(LPCWSTR pszPath);
BASEKIT_API BOOL DeleteDirectory(LPCWSTR pszPath);

// Copies a folder's contents over the target's. A new target appears whole or not at all.
BASEKIT_API BOOL CopyDirectory(LPCWSTR pszFrom, LPCWSTR pszTo);
} // namespace FS

namespace Util::FS
{
// The file's 16-byte MD5 hash.
BASEKIT_API BOOL GetFileHash(LPCWSTR pszPath, CZKBuffer& bufHash);
} // namespace Util::FS

class BASEKIT_API CUnZipFile
{
public:
    // All or nothing: true only when the folder, which is made if need be, holds every entry of the archive.
    bool UnZipFile(LPCWSTR pszArchive, LPCWSTR pszFolder);
};
