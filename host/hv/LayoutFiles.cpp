#include "LayoutFiles.h"

#include "Properties.h"
#include "Styles.h"
#include "basekit/Resources.h"

#include <basekit/StringBundle.h>

namespace
{
std::map<CZKStringW, LayoutFiles::File> g_mapFiles;

CZKStringW FillIn(const CZKStringW& strValue, const CZKStringW& strOwner)
{
    const std::wstring_view value = strValue.View();
    if (value.starts_with(L"res:"))
        return strOwner + strValue;
    if (!value.starts_with(L'@'))
        return strValue;

    const CZKStringW strKey = value.substr(1);
    return ZKStringBundle::LoadStringW(value.find(L':') == value.npos ? strOwner + L":" + strKey : strKey);
}

LayoutNode MakeNode(const Resources::XmlElement& element, const CZKStringW& strOwner)
{
    LayoutNode node{element.strTag, Util::Data::CreateZKData()};
    for (const auto& [strName, strValue] : element.vecAttributes)
        node.spAttributes->SetStr(strName, FillIn(strValue, strOwner));
    for (const Resources::XmlElement& child : element.vecChildren)
        node.vecChildren.push_back(MakeNode(child, strOwner));
    return node;
}
} // namespace

const LayoutFiles::File* LayoutFiles::Load(const CZKStringW& strPath, const CZKStringW& strOwner)
{
    if (const auto it = g_mapFiles.find(strPath); it != g_mapFiles.end())
        return &it->second;

    const std::optional<Resources::XmlElement> root = Resources::ReadXml(strPath);
    if (!root)
        return nullptr;

    File& file = g_mapFiles[strPath];
    for (const LayoutNode& node : MakeNode(*root, strOwner).vecChildren)
    {
        if (node.strTag == L"Style")
            Styles::Define(node.spAttributes);
        else if (const auto name = CProperties(node.spAttributes).Text(L"name"))
            file.emplace(*name, node);
    }
    return &file;
}

const LayoutNode* LayoutFiles::FindNode(const CZKStringW& strReference, const CZKStringW& strOwner)
{
    const std::wstring_view reference = strReference.View();
    const size_t nBar = reference.find(L'|');
    const File* pFile = nBar == reference.npos ? nullptr : Load(reference.substr(0, nBar), strOwner);
    if (!pFile)
        return nullptr;

    const auto it = pFile->find(reference.substr(nBar + 1));
    return it == pFile->end() ? nullptr : &it->second;
}

void LayoutFiles::Forget()
{
    g_mapFiles.clear();
}
