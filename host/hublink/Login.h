#pragma once

#include "Connection.h"
#include "Roster.h"
#include "Session.h"

// One login, from its request until the logout. A process has at most one.
class CLogin
{
public:
    CLogin(WORD wServerPort, DWORD dwUin, Session::Events events);

    // Port 0 stands for an address that is none of ours.
    static void Begin(WORD wServerPort, DWORD dwUin, Session::Events events);
    static void End();

    // Null until the whole directory is in.
    static CLogin* Current();

    CConnection& GetConnection() { return m_connection; }
    CRoster& GetRoster() { return m_roster; }
    bool IsControlBitOn(DWORD dwBit) const { return m_setControlBits.contains(dwBit); }
    CZKStringW GetSignature() const { return Util::Encode::Encode16(m_connection.GetSignature()); }

private:
    void Ask(PacketKind kind, const CZKCommPack& body, void (CLogin::*pfnRead)(CPacketReader&));
    void ReadLoginAnswer(CPacketReader& packet);
    void ReadContacts(CPacketReader& packet);
    void FetchRemainingContacts();
    void Finish(Session::LoginResult result);
    void FinishSoon(Session::LoginResult result);
    void OnNotice(PacketKind kind, CPacketReader& packet);

    const Session::Events m_events;
    CRoster m_roster;
    std::set<DWORD> m_setControlBits;
    DWORD m_dwContactCount = 0;
    bool m_bComplete = false;
    CTimeout m_finish;
    CConnection m_connection;
};
