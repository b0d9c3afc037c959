#pragma once

#include <basekit/Text.h>

// What the membership features share: where the logged-in user stands, the level badges, and the pages that
// several of them open.

enum class Membership
{
    None,
    Semi, // not a member, but with the membership mask flag that a trial sets
    Member,
};

// The host is asked each time.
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
