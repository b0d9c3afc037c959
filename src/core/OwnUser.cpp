/*
 * Looks up the own account number on each call and hands it to the contact helpers or the
 * self-info service.
 */
#include "OwnUser.h"

#include "HostServices.h"

BOOL IsSelfMember()
{
    return Util::Contact::IsFlagValid(Util::Contact::GetSelfUin(), kFlagMember);
}

BOOL IsSelfMaskFlagSet(BYTE cFlag, BOOL bPreset)
{
    // Starts as the preset, so a lookup that leaves it untouched returns the caller's default.
    int nSet = bPreset;
    Util::Contact::IsMaskFlagValid(Util::Contact::GetSelfUin(), kMaskGroupVip, cFlag, nSet);
    return nSet;
}

CComPtr<IZKData> GetOwnInfo()
{
    CComPtr<ISelfInfoService> spService;
    CComPtr<IZKData> spInfo;
    if (GetSelfInfoService(&spService))
        spService->GetSelfInfo(Util::Contact::GetSelfUin(), &spInfo);
    return spInfo;
}
