#pragma once

#include <basekit/Data.h>
#include <hublink/Api.h>

#include <set>

// The own user and the contacts, as the server describes them. It is empty unless a session is logged in.
namespace Directory
{
struct User
{
    DWORD dwUin = 0;
    CZKStringW strName;
    CZKStringW strFolder;
    DWORD dwFlags = 0;
    WORD wClientVersion = 0;
    std::set<DWORD> setVasFlags;

    // Group and flag. Only the own user has any.
    std::set<std::pair<BYTE, BYTE>> setMaskFlags;

    // Named numbers and texts, such as "wLumoLevel"; docs/protocol.md lists them. Never null.
    CComPtr<IZKData> spValues;
};

// Null for a stranger. The record is valid until the thread is back in its message loop or logs out.
HUBLINK_API const User* Find(DWORD dwUin);

// In the server's order, without the own user.
HUBLINK_API std::vector<DWORD> GetContacts();
} // namespace Directory
