/*
 * Searches from the front with ==, so the cost grows with the number of items.
 */
#pragma once

#include <algorithm>

bool Contains(const auto& items, const auto& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}
