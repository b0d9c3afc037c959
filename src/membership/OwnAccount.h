#pragma once

#include <basekit/Data.h>

// What the host keeps about the own account, and what it wants to know of it.

// A failure leaves the value as the caller has preset it.
HRESULT ReadHostValueById(WORD wId, DWORD dwReserved, DWORD* pdwValue);

// Appends the bits 87 to 91. A failure leaves the first four in the array.
HRESULT AppendFlagBits(IZKArray* pBits);

// Does nothing for an account that has no record.
void StoreVipLevel(DWORD dwUin, WORD wVipLevel);
