#include "MainMenu.h"

#include "Broadcast.h"
#include "ClickTable.h"
#include "HostServices.h"
#include "Membership.h"
#include "OwnUser.h"
#include "Paths.h"

namespace
{
// One value for everybody, or one for members and one for the others.
template <class T>
class ByMembership
{
public:
    constexpr ByMembership(T forAll = {}) : ByMembership(forAll, forAll) {}
    constexpr ByMembership(T forMembers, T forOthers) : m_forMembers(forMembers), m_forOthers(forOthers) {}

    T For(BOOL bMember) const { return bMember ? m_forMembers : m_forOthers; }

private:
    T m_forMembers;
    T m_forOthers;
};

struct MainMenuItem
{
    std::wstring_view key;
    ByMembership<DWORD> page;
    Opens opens = InClient;
    ByMembership<LPCWSTR> tag = kTagPrivileges;
    ByMembership<LPCWSTR> reportBefore{};
    LPCWSTR reportAfter = nullptr;
};

// clang-format off
constexpr MainMenuItem kMainMenu[] = {
    {.key = L"Menu_VipMiniHome",      .page = 425, .opens = InWindow,
     .tag = {L"MainMenu_MemberMenu_VipMINIPortal", L"MainMenu_MemberMenu_NoVipMINIPortal"}},
    {.key = L"Menu_VipHome",          .page = 530,
     .tag = {L"MainMenu_MemberMenu_VipHome", L"MainMenu_MemberMenu_NoVipHome"}},
    {.key = L"Menu_VipGrowth",        .page = 426,
     .tag = {L"MainMenu_MemberMenu_VipGroup", L"MainMenu_MemberMenu_NoVipGroup"}},
    {.key = L"Menu_VipRenew",         .page = {428, 427},
     .tag = {L"MainMenu_MemberMenu_RenewVip", L"MainMenu_MemberMenu_OpenVip"},
     .reportBefore = {L"07299A65-BEC8-40a6-BEA9-0CBA35A86903", L"584FD591-5D80-4a61-995A-F165A3B50B7F"}},
    {.key = L"Menu_VipGift",          .page = 533,
     .tag = {L"MainMenu_MemberMenu_VipPresentVip", L"MainMenu_MemberMenu_NoVipPresentVip"}},
    {.key = L"Menu_VipAsk",           .page = 534,
     .tag = {L"MainMenu_MemberMenu_VipRequestVip", L"MainMenu_MemberMenu_NoVipRequestVip"}},
    {.key = L"Menu_AllBenefits",      .page = 583, .tag = L"MainMenu_MemberMenu",
     .reportBefore = L"16E48DB6-D9F1-47df-A845-A7C8692AD2F7"},
    {.key = L"Menu_VipFeedback",      .page = 584, .tag = L"MainMenu_MemberMenu"},
    {.key = L"Menu_VipTones",         .page = 726, .reportAfter = L"CDD5AD0B-61BC-4cee-90B3-992C5700995C"},
    {.key = L"Menu_VipProfileCard",   .page = 432, .opens = InWindow},
    {.key = L"Menu_VipCopyList",      .page = 433, .opens = InWindow},
    {.key = L"Menu_VipCollection",    .page = 434, .opens = InWindow},
    {.key = L"Menu_VipGroupPerks",    .page = 435, .opens = InWindow},
    {.key = L"Menu_VipAnimations",    .page = 470},
    {.key = L"Menu_VipNoAds",         .page = 476},
    {.key = L"Menu_VipFriendCap",     .page = 564},
    {.key = L"Menu_VipSafety",        .page = 565},
    {.key = L"Menu_VipMailPerks",     .page = 566},
    {.key = L"Menu_VipMorePerks",     .page = 567},
    {.key = L"Menu_VipLoginAlert",    .page = 471},
    {.key = L"Menu_VipCorner",        .page = 587, .reportBefore = L"EB02DBDE-DE11-4af1-8254-903A59C04A42"},
    {.key = L"Menu_VipCloudDisk",     .page = 670},
    {.key = L"Menu_VipLoginNotes",    .page = 473},
    {.key = L"Menu_VipDoodle",        .page = 474},
    {.key = L"Menu_VipColorName",     .page = 475},
    {.key = L"Menu_VipEmoticonSync",  .page = 477},
    {.key = L"Menu_VipWebFavorites",  .page = 434, .opens = InWindow},
    {.key = L"Menu_VipHistorySync",   .page = 478},
    {.key = L"Menu_VipPhotoAlbum",    .page = 479},
    {.key = L"Menu_VipMobileMail",    .page = 481},
    {.key = L"Menu_VipLevelBoost",    .page = 482},
    {.key = L"Menu_VipFashion",       .page = 691},
    {.key = L"Menu_VipRewards",       .page = 692},
    {.key = L"Menu_VipMovies",        .page = 693},
    {.key = L"Menu_VipGroupBuy",      .page = 694},
    {.key = L"Menu_VipTravel",        .page = 695},
    {.key = L"Menu_VipCashback",      .page = 696},
    {.key = L"Menu_VipDecoration",    .page = 697},
    {.key = L"Menu_VipFonts",         .page = 698},
    {.key = L"Menu_VipBigEmoticons",  .page = 699},
    {.key = L"Menu_VipAvatar",        .page = 701,
     .reportBefore = {L"E03ACE58-FB5F-4958-ADAC-F1590A6B8A37", L"4EF67FFB-3F39-4d12-9362-73883A1BC11C"}},
    {.key = L"Menu_VipOfflineFiles",  .page = 703},
    {.key = L"Menu_VipGamePerks",     .page = 704},
};
// clang-format on

constexpr LPCWSTR kPathToRenewItem[] = {L"subMenu", L"children", L"Menu_VipRenew", L"properties"};
} // namespace

CComPtr<IZKData> LoadMainMenuProperties()
{
    CComPtr<IZKData> spMenu;
    if (CComPtr<ILayoutDataService> spLayouts; GetLayoutDataService(&spLayouts))
        spLayouts->LoadLayoutData(GetBSTROfString(GetXtmlPath() + L"VipPlugIn.xml|MainMenu"), &spMenu, 0);

    CComPtr<IZKData> spProperties = ReadData(spMenu, L"properties");
    if (IsSelfMember())
        return spProperties;

    CComPtr<IZKData> spRenew = spProperties;
    for (const LPCWSTR pszNode : kPathToRenewItem)
        spRenew = ReadData(spRenew, pszNode);
    if (!spRenew)
        return nullptr;

    spRenew->SetStr(L"text", LoadPluginString(L"Menu_UpdateVIP"));
    return spProperties;
}

void RunMainMenuItem(std::wstring_view key)
{
    const MainMenuItem* const pItem = FindRow(kMainMenu, key);
    if (!pItem)
        return;

    const BOOL bMember = IsSelfMember();
    if (const LPCWSTR pszReport = pItem->reportBefore.For(bMember))
        OnReport(pszReport);
    OpenPage(pItem->opens, MakeVipPageUrl(pItem->page.For(bMember)), pItem->tag.For(bMember));
    if (pItem->reportAfter)
        OnReport(pItem->reportAfter);
}
