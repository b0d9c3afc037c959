#pragma once

#include <basekit/Data.h>
#include <hublink/Contact.h>

// What every feature asks about the logged-in user. The host is asked each time.

BOOL IsSelfMember();

// A mask flag of the membership group; the preset when the flags aren't known.
BOOL IsSelfMaskFlagSet(BYTE cFlag, BOOL bPreset = FALSE);

// The own account's tree ("wLumoLevel", "wLumoVipLevel" and others), or none.
CComPtr<IZKData> GetOwnInfo();
