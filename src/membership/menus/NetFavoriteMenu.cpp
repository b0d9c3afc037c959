#include "NetFavoriteMenu.h"

#include "Membership.h"
#include "VipPages.h"
#include "favorites/OnlineFavoriteService.h"

void RunNetFavoriteItem(std::wstring_view key)
{
    CComPtr<IOnlineFavorite> spFavorites;
    if (key == L"Favorite_Manage")
        OpenPageInWindow(MakeVipPageUrl(kPageNetFavorites), L"MainMenu_ToolMenu_NetFavoriteMenu");
    else if (key == L"Favorite_UpLoad" && GetOnlineFavorite(&spFavorites))
        spFavorites->UpLoad();
    else if (key == L"Favorite_DownLoad" && GetOnlineFavorite(&spFavorites))
        spFavorites->DownLoad();
}
