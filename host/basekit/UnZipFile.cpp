#include <basekit/FileSystem.h>

#include "Disk.h"
#include "HostLog.h"
#include "Paths.h"
#include "ZipReader.h"

#include <algorithm>

namespace
{
constexpr size_t kMaxEntries = 10'000;
constexpr ULONGLONG kMaxUnpackedSize = 256 << 20;

bool IsAcceptable(const std::vector<Zip::Entry>& vecEntries)
{
    ULONGLONG cbUnpacked = 0;
    for (const Zip::Entry& entry : vecEntries)
    {
        if (entry.bLink || entry.name.find_first_not_of(L"\\/") != 0 || !Paths::StaysInside(entry.name))
            return false;
        cbUnpacked += entry.cbUnpacked;
    }
    return vecEntries.size() <= kMaxEntries && cbUnpacked <= kMaxUnpackedSize;
}

bool Extract(const Zip::Entry& entry, const std::wstring& folder)
{
    const std::wstring path = Paths::Normalize(folder + L'\\' + entry.name);
    if (path.ends_with(L'\\'))
        return Disk::MakeFolder(path);

    const UniqueKernelHandle file = Disk::Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    return file && Zip::Unpack(entry, [&](std::span<const BYTE> piece) { return Disk::Append(file.get(), piece); });
}

bool ExtractAll(std::span<const BYTE> archive, const std::wstring& folder)
{
    const auto entries = Zip::ReadDirectory(archive);
    return entries && IsAcceptable(*entries) && Disk::UpdateFolder(folder, [&](const std::wstring& draft) {
               return std::ranges::all_of(*entries, [&](const Zip::Entry& entry) { return Extract(entry, draft); });
           });
}
} // namespace

bool CUnZipFile::UnZipFile(LPCWSTR pszArchive, LPCWSTR pszFolder)
{
    const std::wstring archive = Paths::Resolve(pszArchive);
    CZKBuffer bufArchive;
    if (Disk::Read(archive, bufArchive) && ExtractAll(bufArchive, Paths::ResolveFor(L"UnZipFile", pszFolder)))
        return true;

    HostLog::Write(kLogLevelError, L"Zip", L"%s was not unpacked", archive.c_str());
    return false;
}
