#pragma once

#include <basekit/Text.h>
#include <hublink/Api.h>

namespace Version
{
HUBLINK_API BYTE GetMajorVer();
HUBLINK_API BYTE GetMinorVer();
} // namespace Version

namespace Util::Misc
{
HUBLINK_API BOOL IsServerControlBitOn(DWORD dwBit);

// The signature that the server issued at login, as hexadecimal text. It is a secret.
HUBLINK_API CZKStringW Get32ByteValueAddedSign();
} // namespace Util::Misc
