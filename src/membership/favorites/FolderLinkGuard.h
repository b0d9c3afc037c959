#pragma once

#include <basekit/Text.h>

#include <array>
#include <set>

// Keeps a walk through a tree of folders from following a link back into that tree.
class CFolderLinkGuard
{
public:
    explicit CFolderLinkGuard(CZKStringW strRoot) : m_strRoot(std::move(strRoot)) {}

    // True when all that lies behind the link is new. From then on it counts as part of the tree.
    bool Admit(const CZKStringW& strLink);

private:
    // A volume's serial number and a file index: the same whichever path leads to the folder.
    using FolderIds = std::set<std::array<DWORD, 3>>;

    static void CollectIds(const CZKStringW& strFolder, int nDepth, FolderIds& setIds);

    const CZKStringW m_strRoot;
    FolderIds m_setTree; // empty until the first link, which most trees don't have
};
