/*
 * Turns a click on a badge into usage reports and a page in the client. RunBadgeClick decides
 * whether the badge is the user's own and picks the handler by the badge's kind; other kinds do
 * nothing. Each handler first reports the place of the click, then opens a page that depends on
 * whose badge it is.
 */
#include "Badges.h"

#include "Broadcast.h"
#include "Logging.h"
#include "OwnUser.h"
#include "VipPages.h"

#include <plugin/ItemPoints.h>

namespace
{
// Only clicks in these two places are counted apart.
constexpr DWORD kInContactList = 1;
constexpr DWORD kOnCard = 2;

struct VipBadgePage
{
    DWORD page;
    LPCWSTR report;
    LPCWSTR logText;
    LPCWSTR tag;
};

// By whether the badge is the user's own, then by whether the user is a member. The server knows "VasFlagl" as spelt.
// clang-format off
constexpr VipBadgePage kVipBadgePages[2][2] = {
    {{546, L"54F04512-54AF-4e94-A200-B60754ED2BE1", L"OnVasFlagEvent::NoVip-Friend :: 546", L"FriendTip_VasFlag_NoVipSelf"},
     {545, L"E5F7AF04-B412-47fb-BB12-5AD63F2361C8", L"OnVasFlagEvent::Vip-Friend :: 545",   L"FriendTip_VasFlag_VipSelf"}},
    {{542, L"E342DC2E-87DA-42d6-A339-AFBC2FD7777B", L"OnVasFlagEvent::NoVip-Self :: 542",   L"MyTip_VasFlag_NoVipSelf"},
     {539, L"85EE6C5D-5B97-4698-80D7-6A6A0E87D108", L"OnVasFlagEvent::Vip-Self :: 539",     L"MyTip_VasFlagl_VipSelf"}},
};
// clang-format on

void OnVipBadge(DWORD dwUin, DWORD dwContainType, bool bOwn)
{
    // Other places send no report of their own, but the row's report below still goes out.
    if (dwContainType == kOnCard)
        OnReport(bOwn ? L"2B2D6D7C-FC62-4DF9-AF1A-29273EC08F6F" : L"F4BC5275-068A-4841-BA1E-BE122358BB2B");
    else if (dwContainType == kInContactList)
        OnReport(L"E52802FD-C686-48E0-BADF-069F82B0FEF0");

    // The comparison makes the index 0 or 1 whatever nonzero value the host answers. A non-member
    // who clicks their own badge gets [1][0], page 542; a member who clicks a friend's gets
    // [0][1], page 545.
    const VipBadgePage& row = kVipBadgePages[bOwn][IsSelfMember() != FALSE];
    OnReport(row.report);
    LogWriteText(LOG_HERE, kLogLevelError, L"kelvarnVasJump", row.logText);
    OpenPageInClient(MakeVipPageUrl(row.page, dwUin), row.tag);
}

CZKStringW MakeExpertUrl(DWORD dwUin, bool bOwn)
{
    // Tested before bOwn: without a valid expert flag on the clicked account, the registration
    // page opens for the user's own badge and a friend's alike.
    if (!Util::Contact::IsVASFlagValid(dwUin, kVasFlagExpert))
        return MakeSignedUrl(L"LumoExpertRegUrl");
    return bOwn ? MakeSignedUrl(L"LumoExpertUrl") : MakeSignedUrl(L"LumoExpertFrUrl", {{L"FRIENDUIN", dwUin}});
}

void OnExpertBadge(DWORD dwUin, DWORD dwContainType, bool bOwn)
{
    if (dwContainType == kOnCard)
        OnReport(L"B23863C5-1BCD-4AB8-AAD6-F0AA9EF2C6BD");
    else if (dwContainType == kInContactList)
        OnReport(L"30B6F257-7637-4DB8-8EE6-9ED193B41BFB");

    OpenPageInClient(MakeExpertUrl(dwUin, bOwn), L"expertTip");
}
} // namespace

void RunBadgeClick(REFGUID kind, DWORD dwUin, DWORD dwContainType)
{
    // The test for 0 keeps a missing account number from passing as the user's own if GetSelfUin
    // also returns 0.
    const bool bOwn = dwUin != 0 && dwUin == Util::Contact::GetSelfUin();
    if (kind == VipBadgeFlagId)
        OnVipBadge(dwUin, dwContainType, bOwn);
    else if (kind == ExpertBadgeFlagId)
        OnExpertBadge(dwUin, dwContainType, bOwn);
}
