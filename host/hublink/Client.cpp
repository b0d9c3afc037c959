/*
 * Answers queries about the version and the current login. Without a completed login a control bit
 * reads as off and the signature as empty.
 */
#include <hublink/Client.h>

#include "Login.h"

BYTE Version::GetMajorVer()
{
    return 2;
}

BYTE Version::GetMinorVer()
{
    return 5;
}

BOOL Util::Misc::IsServerControlBitOn(DWORD dwBit)
{
    const CLogin* pLogin = CLogin::Current();
    return pLogin && pLogin->IsControlBitOn(dwBit);
}

CZKStringW Util::Misc::Get32ByteValueAddedSign()
{
    const CLogin* pLogin = CLogin::Current();
    return pLogin ? pLogin->GetSignature() : CZKStringW();
}
