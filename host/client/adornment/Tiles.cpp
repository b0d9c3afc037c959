#include "Tiles.h"

#include "hv/Layouts.h"

namespace Tiles
{
CElementRef Add(CHostElement& group, CHostElement& row, LPCWSTR pszLayoutId, LPCWSTR pszText,
                std::function<void()> onChosen)
{
    const CElementRef tile = HV::CreateFromLayout(CZKStringW(L"platformxtml:Skins.xml|") + pszLayoutId, &row);
    if (!tile)
        return tile;

    tile->SetName(pszText);
    if (CHostElement* pText = tile->Find(L"TileText"))
        pText->SetText(pszText);
    else
        tile->SetTooltip(pszText);

    tile->On(HVE_CLICKED, [&group, pTile = static_cast<CHostElement*>(tile), onChosen = std::move(onChosen)] {
        Select(group, pTile);
        onChosen();
    });
    return tile;
}

void Select(CHostElement& group, const CHostElement* pTile)
{
    for (CHostElement* pChild : group.Children())
    {
        pChild->SetSelected(pChild == pTile);
        Select(*pChild, pTile);
    }
}

void SetPicture(CHostElement& tile, IHVBackground* pPicture)
{
    if (pPicture)
        tile.Find(L"TilePicture")->SetBackgroundElement(pPicture);
}
} // namespace Tiles
