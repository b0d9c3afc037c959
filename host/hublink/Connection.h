#pragma once

#include "UdpSocket.h"
#include "basekit/PacketReader.h"
#include "common/Timeout.h"

#include <basekit/CmdCodec.h>

#include <map>

enum class PacketKind : BYTE
{
    Login = 1,
    Contacts,
    Command,
    Push,
    User,
    MaskFlags,
    Chat,
    Report,
    Ping,
    Logout,
};

// Exchanges packets with the server: it writes and checks their heads, and pairs each answer with its request. Any of
// the functions that it calls may destroy it.
class CConnection
{
public:
    using NoticeHandler = std::function<void(PacketKind kind, CPacketReader& body)>;

    // The body is null when no answer came in time.
    using AnswerHandler = std::function<void(CPacketReader* pBody)>;

    CConnection(WORD wServerPort, DWORD dwUin, NoticeHandler onNotice);

    const CZKBuffer& GetSignature() const { return m_bufSignature; }

    bool Send(PacketKind kind, const CZKCommPack& body) const { return SendPacket(kind, 0, body); }

    // After true the handler is called exactly once, unless the connection goes first.
    bool Ask(PacketKind kind, const CZKCommPack& body, DWORD dwTimeoutMs, AnswerHandler onAnswer);

private:
    struct Request
    {
        PacketKind kind;
        AnswerHandler onAnswer;
        CTimeout timeout;
    };

    bool SendPacket(PacketKind kind, DWORD dwSequence, const CZKCommPack& body) const;
    void OnDatagram(std::span<const BYTE> datagram, WORD wFromPort);
    void Finish(DWORD dwSequence, CPacketReader* pBody);

    const WORD m_wServerPort;
    const DWORD m_dwUin;
    const NoticeHandler m_onNotice;
    CZKBuffer m_bufSignature;
    DWORD m_dwLastSequence = 0;
    std::map<DWORD, Request> m_mapRequests;
    CUdpSocket m_socket;
};
