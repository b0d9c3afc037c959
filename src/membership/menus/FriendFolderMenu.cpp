#include "FriendFolderMenu.h"

#include "Broadcast.h"
#include "ClickTable.h"

namespace
{
constexpr int kModifyLevelLow = 2;

struct FolderMenuItem
{
    std::wstring_view key;
    DWORD page;
    bool aboutFriend;
    Opens opens;
    int modifyLevel = Util::URL::kModifyLevelFull;
    LPCWSTR tag = L"";
    LPCWSTR report = nullptr;
};

// The server's statistics know the profile card's tag with its "=".
// clang-format off
constexpr FolderMenuItem kFolderMenu[] = {
    {.key = L"Vip_Tones",         .page = 724, .aboutFriend = true,  .opens = InClient,
     .tag = L"FriendFolder_VipFast_Tones"},
    {.key = L"Vip_FriendTone",    .page = 547, .aboutFriend = true,  .opens = InWindow,
     .tag = L"FriendFolder_VipFast_FriendTone",   .report = L"E29E1D6D-AE5F-41ab-BE74-F17F3DD67F5D"},
    {.key = L"Vip_ProfileCard",   .page = 441, .aboutFriend = true,  .opens = InWindow, .modifyLevel = kModifyLevelLow,
     .tag = L"=FriendFolder_VipFast_ProfileCard", .report = L"96BAA54B-BE47-49c4-B29F-0215C67A34D4"},
    {.key = L"Vip_CopyList",      .page = 442, .aboutFriend = false, .opens = InWindow, .modifyLevel = kModifyLevelLow,
     .tag = L"FriendFolder_VipFast_CopyList"},
    {.key = L"Vip_Circles",       .page = 494, .aboutFriend = true,  .opens = InWindow, .modifyLevel = kModifyLevelLow,
     .tag = L"FriendFolder_VipFast_Circles",      .report = L"727C0F7C-8D1F-45F6-89A4-712D9CA7A4D0"},
    {.key = L"Vip_notice",        .page = 495, .aboutFriend = true,  .opens = InWindow, .modifyLevel = kModifyLevelLow,
     .tag = L"FriendFolder_VipFast_OnlineAlert",  .report = L"FF4BC067-76E0-4F06-9C40-C7AD58E16E4B"},
    {.key = L"Vip_WebFavorites",  .page = 519, .aboutFriend = true,  .opens = InWindow, .modifyLevel = kModifyLevelLow,
     .tag = L"FriendFolder_VipFast_WebFavorites", .report = L"6B13CDB9-E436-4009-B7F8-834F3C99CC50"},
    {.key = L"Vip_SetDecoration", .page = 705, .aboutFriend = false, .opens = InClient},
    {.key = L"Vip_CopyGroup",     .page = 706, .aboutFriend = true,  .opens = InWindow, .modifyLevel = kModifyLevelLow},
    {.key = L"Menu_VipGift",      .page = 707, .aboutFriend = false, .opens = InClient},
    {.key = L"Menu_VipAsk",       .page = 708, .aboutFriend = false, .opens = InClient},
};
// clang-format on
} // namespace

void RunFriendFolderItem(std::wstring_view key, DWORD dwFriend)
{
    const FolderMenuItem* const pItem = FindRow(kFolderMenu, key);
    if (!pItem)
        return;

    const CZKStringW strUrl = pItem->aboutFriend ? MakeVipPageUrl(pItem->page, dwFriend) : MakeVipPageUrl(pItem->page);
    OpenPage(pItem->opens, strUrl, pItem->tag, pItem->modifyLevel);
    if (pItem->report)
        OnReport(pItem->report);
}
