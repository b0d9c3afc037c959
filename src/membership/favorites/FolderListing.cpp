#include "FolderListing.h"

#include <com/Handle.h>

std::optional<std::vector<FolderEntry>> ListFolder(const CZKStringW& strFolder)
{
    WIN32_FIND_DATAW entry;
    const UniqueSearch search(FindFirstFileW(strFolder + L"\\*.*", &entry));
    if (search.get() == INVALID_HANDLE_VALUE)
        return std::nullopt;

    std::vector<FolderEntry> vecEntries;
    do
    {
        if (const CZKStringW strName = entry.cFileName; strName != L"." && strName != L"..")
            vecEntries.push_back({strName, strFolder + L"\\" + strName, entry.dwFileAttributes});
    } while (FindNextFileW(search.get(), &entry));

    if (GetLastError() != ERROR_NO_MORE_FILES)
        return std::nullopt;
    return vecEntries;
}
