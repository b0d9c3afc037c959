#pragma once

#include <string_view>

// A click in the net-favourite entry of the tools menu.
void RunNetFavoriteItem(std::wstring_view key);
