#pragma once

#include <basekit/Text.h>

// A click in the member quick menu of a friend folder.
void RunFriendFolderItem(std::wstring_view key, DWORD dwFriend);
