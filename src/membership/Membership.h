#pragma once

#include <basekit/Text.h>

// Where the logged-in user stands. The host is asked each time.

enum class Membership
{
    None,
    Semi,
    Member,
};

Membership GetOwnMembership();

constexpr LPCWSTR kKeyVipLevel = L"wLumoVipLevel";

// Empty for a level that has no badge.
CZKStringW GetLevelBadgePath(WORD wVipLevel);

// Stands for a level badge where there is no level to show.
constexpr LPCWSTR kSmallVipIcon = L"platformres:vip\\vip_head16.png";

// The page that shows the favourites on the server.
constexpr DWORD kPageNetFavorites = 434;

// The tag of the pages about a member's privileges.
constexpr LPCWSTR kTagPrivileges = L"MainMenu_MemberMenu_PriMenu";
