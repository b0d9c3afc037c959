#pragma once

#include <basekit/Text.h>
#include <hublink/Api.h>

// The number under which the client shows the user's own card.
constexpr DWORD kOwnCardUin = 8888;

constexpr DWORD kFlagMember = 4;

constexpr DWORD kVasFlagAdornment = 157;
constexpr DWORD kVasFlagExpert = 158;

// Mask flags hold the user's own choices.
constexpr BYTE kMaskGroupVip = 4;
constexpr BYTE kMaskHideFriendAdornments = 64;
constexpr BYTE kMaskAdornmentApartFromSkin = 67;
constexpr BYTE kMaskCustomFontOff = 70;
constexpr BYTE kMaskNoSkinRoaming = 73;
constexpr BYTE kMaskSemiMember = 74;

namespace Util::Contact
{
// 0 before login.
HUBLINK_API DWORD GetSelfUin();

// Exactly TRUE or FALSE.
HUBLINK_API BOOL IsFlagValid(DWORD dwUin, DWORD dwFlag);
HUBLINK_API BOOL IsVASFlagValid(DWORD dwUin, DWORD dwFlag);

// FALSE, with nSet left alone, when the user's mask flags aren't known.
HUBLINK_API BOOL IsMaskFlagValid(DWORD dwUin, BYTE cGroup, BYTE cFlag, int& nSet);

HUBLINK_API WORD GetIMVersion(DWORD dwUin);
HUBLINK_API CZKStringW GetPublicName(DWORD dwUin);
HUBLINK_API CZKStringW GetCombineName(LPCWSTR pszAccount, LPCWSTR pszName);
} // namespace Util::Contact

namespace Util::Account
{
HUBLINK_API CZKStringW GetAccountValue(DWORD dwUin);
}
