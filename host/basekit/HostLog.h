#pragma once

#include <basekit/Log.h>
#include <basekit/Text.h>

#include <functional>

namespace HostLog
{
struct Line
{
    int nLevel;
    DWORD dwSourceLine;
    CZKStringW strTag;
    CZKStringW strText;
};

// A line of the host's own.
BASEKIT_API void Write(int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat, ...);

// From now on this text is blanked out of every line, whoever writes it.
BASEKIT_API void AddSecret(LPCWSTR pszSecret);

// Sees each line as it goes to the file, on the thread that wrote it.
BASEKIT_API void SetObserver(std::function<void(const Line&)> observer);
} // namespace HostLog
