#pragma once

#include "hv/HostElement.h"

// Choices that are shown as pictures, of which one is selected.
namespace Tiles
{
// Makes a tile from a layout of Skins.xml in the row, with this text if it has room for one. A click selects it
// among all the tiles in the group, and then runs the function.
CElementRef Add(CHostElement& group, CHostElement& row, LPCWSTR pszLayoutId, LPCWSTR pszText,
                std::function<void()> onChosen);

void Select(CHostElement& group, const CHostElement* pTile);
void SetPicture(CHostElement& tile, IHVBackground* pPicture);
} // namespace Tiles
