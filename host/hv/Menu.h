#pragma once

#include "HostElement.h"

struct MenuItem
{
    CZKStringW strText; // empty for a separator
    CZKStringW strIcon;
    std::function<void()> action; // runs once the menu has closed
    std::vector<MenuItem> vecChildren;
    bool bEnabled = true;
};

// Both return at once. A menu and each sub-menu is a popup frame named "Menu".
namespace HV
{
HV_API void ShowMenu(CHostElement& owner, POINT ptScreen, std::vector<MenuItem> vecItems);
HV_API void ShowMenuBelow(CHostElement& opener, std::vector<MenuItem> vecItems);
} // namespace HV
