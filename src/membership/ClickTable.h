#pragma once

#include "VipPages.h"

#include <algorithm>

// What the click tables have in common.

enum Opens
{
    InClient,
    InWindow,
};

inline void OpenPage(Opens opens, LPCWSTR pszUrl, LPCWSTR pszTag, int nModifyLevel = Util::URL::kModifyLevelFull)
{
    if (opens == InWindow)
        OpenPageInWindow(pszUrl, pszTag, nModifyLevel);
    else
        OpenPageInClient(pszUrl, pszTag);
}

// The first row with that key, or null.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], std::wstring_view key)
{
    const Row* const pRow = std::ranges::find(rows, key, &Row::key);
    return pRow == std::end(rows) ? nullptr : pRow;
}
