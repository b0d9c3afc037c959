#include "Disk.h"

#include <algorithm>

namespace
{
constexpr LONGLONG kMaxReadSize = 256 << 20;

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& path)
{
    const DWORD dwAttributes = GetFileAttributesW(path.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring WithoutClosingSeparator(const std::wstring& path)
{
    return path.substr(0, path.find_last_not_of(L'\\') + 1);
}

// With its closing separator. Empty for a bare name.
std::wstring ParentOf(const std::wstring& path)
{
    return path.substr(0, WithoutClosingSeparator(path).rfind(L'\\') + 1);
}

bool MakeParent(const std::wstring& path)
{
    const std::wstring parent = ParentOf(path);
    return !path.empty() && (parent.empty() || Disk::MakeFolder(parent));
}

bool IsRunning(DWORD dwProcessId)
{
    const UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, dwProcessId));
    return process ? WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT : GetLastError() == ERROR_ACCESS_DENIED;
}

// A name of this process's own beside a target, and so on its volume. What stands there is removed in the end, and
// what a killed process left there is removed at the start.
class CScratchPath
{
public:
    CScratchPath(const std::wstring& target, LPCWSTR pszPurpose)
    {
        const std::wstring parent = ParentOf(target);
        const std::wstring prefix = WithoutClosingSeparator(target).substr(parent.size()) + L"~" + pszPurpose + L"~";
        m_path = parent + prefix + std::to_wstring(GetCurrentProcessId());

        std::vector<std::wstring> vecNames;
        Disk::List(parent + L".", vecNames, (prefix + L"*").c_str());
        for (const std::wstring& name : vecNames)
        {
            if (name.starts_with(prefix) && !IsRunning(wcstoul(name.c_str() + prefix.size(), nullptr, 10)))
                Disk::Remove(parent + name);
        }
        Disk::Remove(m_path);
    }

    CScratchPath(const CScratchPath&) = delete;
    CScratchPath& operator=(const CScratchPath&) = delete;
    ~CScratchPath() { Disk::Remove(m_path); }

    operator const std::wstring&() const { return m_path; }

private:
    std::wstring m_path;
};

bool WriteThrough(const std::wstring& path, std::span<const BYTE> bytes)
{
    const UniqueKernelHandle file = Disk::Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    return file && Disk::Append(file.get(), bytes) && FlushFileBuffers(file.get());
}
} // namespace

bool Disk::IsFile(const std::wstring& path)
{
    // The value that stands for a failure has every bit set.
    return !(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

bool Disk::HasParent(const std::wstring& path)
{
    return IsFolder(ParentOf(path));
}

bool Disk::List(const std::wstring& folder, std::vector<std::wstring>& vecNames, LPCWSTR pszPattern)
{
    if (folder.empty())
        return false;

    WIN32_FIND_DATAW found;
    const UniqueSearch search(FindFirstFileW((folder + L'\\' + pszPattern).c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;

    do
    {
        if (const std::wstring_view name = found.cFileName; name != L"." && name != L"..")
            vecNames.emplace_back(name);
    } while (FindNextFileW(search.get(), &found));
    return GetLastError() == ERROR_NO_MORE_FILES;
}

UniqueKernelHandle Disk::Open(const std::wstring& path, DWORD dwAccess, DWORD dwDisposition)
{
    if (dwDisposition != OPEN_EXISTING && !MakeParent(path))
        return {};

    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE hFile = CreateFileW(path.c_str(), dwAccess, kShareAll, nullptr, dwDisposition, 0, nullptr);
    return UniqueKernelHandle(hFile != INVALID_HANDLE_VALUE ? hFile : nullptr);
}

bool Disk::Append(HANDLE hFile, std::span<const BYTE> bytes)
{
    DWORD cbWritten = 0;
    return bytes.empty() || (WriteFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &cbWritten, nullptr) &&
                             cbWritten == bytes.size());
}

bool Disk::Write(const std::wstring& path, std::span<const BYTE> bytes)
{
    const UniqueKernelHandle file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    return file && Append(file.get(), bytes);
}

bool Disk::Read(const std::wstring& path, CZKBuffer& bufBytes)
{
    const UniqueKernelHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxReadSize)
        return false;

    CZKBuffer bufRead(size.LowPart);
    DWORD cbRead = 0;
    if (!ReadFile(file.get(), bufRead.data(), size.LowPart, &cbRead, nullptr) || cbRead != size.LowPart)
        return false;

    bufBytes = std::move(bufRead);
    return true;
}

bool Disk::MakeFolder(const std::wstring& folder)
{
    return IsFolder(folder) || (MakeParent(folder) && (CreateDirectoryW(folder.c_str(), nullptr) || IsFolder(folder)));
}

bool Disk::Remove(const std::wstring& path)
{
    const DWORD dwAttributes = GetFileAttributesW(path.c_str());
    if (dwAttributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (dwAttributes & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return DeleteFileW(path.c_str());

    std::vector<std::wstring> vecNames;
    if (!(dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        List(path, vecNames);
    for (const std::wstring& name : vecNames)
        Remove(path + L'\\' + name);
    return RemoveDirectoryW(path.c_str());
}

bool Disk::Copy(const std::wstring& from, const std::wstring& to)
{
    if (IsFile(from))
        return MakeParent(to) && CopyFileW(from.c_str(), to.c_str(), FALSE);

    std::vector<std::wstring> vecNames;
    return IsFolder(from) && List(from, vecNames) && MakeFolder(to) &&
           std::ranges::all_of(vecNames,
                               [&](const auto& name) { return Copy(from + L'\\' + name, to + L'\\' + name); });
}

bool Disk::Move(const std::wstring& from, const std::wstring& to)
{
    if (!Exists(from) || !MakeParent(to))
        return false;

    // MoveFileEx takes that flag for files only.
    if (MoveFileExW(from.c_str(), to.c_str(), IsFile(from) ? MOVEFILE_REPLACE_EXISTING : 0))
        return true;
    return GetLastError() == ERROR_NOT_SAME_DEVICE && ReplaceByCopy(from, to) && Remove(from);
}

bool Disk::Replace(const std::wstring& path, std::span<const BYTE> bytes)
{
    if (path.empty())
        return false;

    const CScratchPath draft(path, L"new");
    return WriteThrough(draft, bytes) && Move(draft, path);
}

bool Disk::ReplaceByCopy(const std::wstring& from, const std::wstring& to)
{
    if (!IsFile(from) || to.empty())
        return false;

    const CScratchPath draft(to, L"new");
    return Copy(from, draft) && Move(draft, to);
}

bool Disk::RemoveFolder(const std::wstring& folder)
{
    if (!IsFolder(folder))
        return !folder.empty() && !Exists(folder);

    return Move(WithoutClosingSeparator(folder), CScratchPath(folder, L"old"));
}

bool Disk::UpdateFolder(const std::wstring& folder, const std::function<bool(const std::wstring& draft)>& fill)
{
    const std::wstring target = WithoutClosingSeparator(folder);
    if (target.empty() || IsFile(target))
        return false;

    const CScratchPath draft(target, L"new");
    if (!IsFolder(target))
        return MakeFolder(draft) && fill(draft) && Move(draft, target);

    // Between the two moves the folder is missing, which reads as "not installed".
    const CScratchPath old(target, L"old");
    if (!Copy(target, draft) || !fill(draft) || !Move(target, old))
        return false;
    if (Move(draft, target))
        return true;

    Move(old, target);
    return false;
}
