#pragma once

#include <basekit/Data.h>

#include <optional>

// How the host reads its layouts and pictures. These are no calls of a plug-in, so no failure rule reaches them.
namespace Resources
{
using XmlAttributes = std::vector<std::pair<CZKStringW, CZKStringW>>;

// Unlike a data tree, this keeps the order among children of different names.
struct XmlElement
{
    CZKStringW strTag;
    XmlAttributes vecAttributes;
    std::vector<XmlElement> vecChildren;
};

BASEKIT_API bool ReadBytes(LPCWSTR pszPath, CZKBuffer& bufBytes);
BASEKIT_API std::optional<XmlElement> ReadXml(LPCWSTR pszPath);
} // namespace Resources
