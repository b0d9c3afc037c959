#pragma once

#include <basekit/Text.h>
#include <hublink/Api.h>

#include <functional>

namespace Pages
{
using Opener = std::function<BOOL(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag)>;

// Util::URL::OpenUrlInIM hands it each web URL. The client installs one, and an empty one before it goes.
HUBLINK_API void SetOpener(Opener opener);

// An http or https URL with a host and without control characters: the only kind that is ever opened.
HUBLINK_API bool IsWebUrl(LPCWSTR pszUrl);
} // namespace Pages
