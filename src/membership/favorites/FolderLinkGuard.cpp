#include "FolderLinkGuard.h"

#include "FavoritesFolder.h"
#include "FolderListing.h"

#include <com/Handle.h>

#include <algorithm>

bool CFolderLinkGuard::Admit(const CZKStringW& strLink)
{
    if (m_setTree.empty())
        CollectIds(m_strRoot, 0, m_setTree);

    FolderIds setLinked;
    CollectIds(strLink, 0, setLinked);
    if (std::ranges::any_of(setLinked, [this](const auto& id) { return m_setTree.contains(id); }))
        return false;

    m_setTree.merge(setLinked);
    return true;
}

void CFolderLinkGuard::CollectIds(const CZKStringW& strFolder, int nDepth, FolderIds& setIds)
{
    const UniqueKernelHandle folder(
        CreateFileW(strFolder, FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (folder.get() == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(folder.get(), &info))
        return;

    setIds.insert({info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow});
    for (const FolderEntry& entry : ListFolder(strFolder).value_or(std::vector<FolderEntry>()))
    {
        if (entry.IsFolder() && !entry.IsLink() && nDepth < kMaxFolderDepth)
            CollectIds(entry.strPath, nDepth + 1, setIds);
    }
}
