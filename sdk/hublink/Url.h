#pragma once

#include <basekit/StringBundle.h>
#include <hublink/Api.h>

namespace Util::URL
{
// The modify level of nearly every page: how far the client may rework its URL.
constexpr int kModifyLevelFull = 7;

// Sets the properties by which a page knows the user: "SELFUIN" and "CLIENTKEY".
HUBLINK_API void GetSignFmt(CFmtString& format);

// Adds a tag to the URL's query, which tells the server where the user came from.
HUBLINK_API CZKStringW AddReport(LPCWSTR pszUrl, LPCWSTR pszTag);

// Opens an http or https page inside the client.
HUBLINK_API BOOL OpenUrlInIM(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag);
} // namespace Util::URL
