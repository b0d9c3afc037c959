#pragma once

#include <basekit/Data.h>

#include <map>

struct LayoutNode
{
    CZKStringW strTag;
    CComPtr<IZKData> spAttributes; // with the owner's texts and paths filled in
    std::vector<LayoutNode> vecChildren;
};

// Each layout file is read once. Reading it defines its styles.
namespace LayoutFiles
{
using File = std::map<CZKStringW, LayoutNode>;

// Both are null when the file or the node is missing, and otherwise valid until Forget.
const File* Load(const CZKStringW& strPath, const CZKStringW& strOwner);
const LayoutNode* FindNode(const CZKStringW& strReference, const CZKStringW& strOwner);

void Forget();
} // namespace LayoutFiles
