#pragma once

#include <basekit/Text.h>

#include <optional>
#include <vector>

struct FolderEntry
{
    CZKStringW strName;
    CZKStringW strPath;
    DWORD dwAttributes;

    bool IsFolder() const { return dwAttributes & FILE_ATTRIBUTE_DIRECTORY; }
    bool IsLink() const { return dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT; }
};

// In the order of the file search, hidden entries included. Nothing unless the folder can be listed to its end.
std::optional<std::vector<FolderEntry>> ListFolder(const CZKStringW& strFolder);
