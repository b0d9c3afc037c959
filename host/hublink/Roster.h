#pragma once

#include "Directory.h"
#include "basekit/PacketReader.h"

#include <map>

// The users' records of one login.
class CRoster
{
public:
    explicit CRoster(DWORD dwSelfUin) : m_dwSelfUin(dwSelfUin) {}

    DWORD GetSelfUin() const { return m_dwSelfUin; }
    const std::vector<DWORD>& GetContacts() const { return m_vecContacts; }
    Directory::User* Find(DWORD dwUin);

    // Takes one record from the packet and answers its uin. A damaged record gives 0 and changes nothing.
    DWORD ReadUser(CPacketReader& packet);

private:
    const DWORD m_dwSelfUin;
    std::map<DWORD, Directory::User> m_mapUsers;
    std::vector<DWORD> m_vecContacts;
};
