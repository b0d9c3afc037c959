#pragma once

#include <basekit/Data.h>

struct IXMLDOMDocument;

// XML is read without DTDs and external entities, and to a bounded depth. A file's own declaration decides its
// encoding. Converted to a tree, the document element is the tree itself, an attribute is a text, and the child
// elements of one name are an array of trees under that name. On failure the tree is left as it was.

namespace Util::Convert
{
BASEKIT_API BOOL ConvertXMLToZKData(LPCWSTR pszPath, IZKData* pData);
BASEKIT_API BOOL ConvertXMLStrToZKData(LPCWSTR pszXml, IZKData* pData);
} // namespace Util::Convert

namespace Util::FS
{
BASEKIT_API BOOL LoadXmlByName(LPCWSTR pszPath, IXMLDOMDocument** ppDocument);
}
