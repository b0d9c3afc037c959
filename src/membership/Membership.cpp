/*
 * Works out the user's membership standing and the picture for a level.
 */
#include "Membership.h"

#include "OwnUser.h"
#include "Paths.h"

namespace
{
constexpr WORD kHighestBadge = 11;
}

Membership GetOwnMembership()
{
    if (IsSelfMember())
        return Membership::Member;
    return IsSelfMaskFlagSet(kMaskSemiMember) ? Membership::Semi : Membership::None;
}

CZKStringW GetLevelBadgePath(WORD wVipLevel)
{
    // Level 7 gives vip7_new.png; 0 and 12 give an empty path.
    if (wVipLevel == 0 || wVipLevel > kHighestBadge)
        return {};
    return MakeResPath() + CZKStringW::Format(L"vip\\vip%d_new.png", wVipLevel);
}
