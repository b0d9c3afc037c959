#pragma once

#include "hv/Menu.h"

class CWindowManager;

// Each menu is built as it opens, from the client's own items and those of the points that a plug-in serves.
namespace Menus
{
std::vector<MenuItem> BuildMain(CWindowManager& windows, CFrame& mainPanel);
std::vector<MenuItem> BuildForContact(CWindowManager& windows, DWORD dwUin);
} // namespace Menus
