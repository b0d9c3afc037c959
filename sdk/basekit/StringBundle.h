#pragma once

#include <basekit/Data.h>

#include <map>

namespace ZKStringBundle
{
// The text of "<plug-in id>:<key>" or "platform:<key>", empty for an unknown key. It belongs to the bundle.
BASEKIT_API LPCWSTR LoadStringW(LPCWSTR pszKey);
} // namespace ZKStringBundle

namespace Util::Convert
{
// Replaces every text of the form "@<bundle key>", at any depth of the tree, by the bundle's text.
BASEKIT_API void ConvertZKDataStringBundle(IZKData* pData);
} // namespace Util::Convert

// Fills the "$NAME$" placeholders of a template. A placeholder without a property stays as it is.
class BASEKIT_API CFmtString
{
public:
    // The value is formatted as by CZKStringW::Format.
    void SetProperty(LPCWSTR pszName, LPCWSTR pszFormat, ...);
    CZKStringW DoFormat(LPCWSTR pszTemplate) const;

private:
    std::map<CZKStringW, CZKStringW> m_mapProperties;
};
