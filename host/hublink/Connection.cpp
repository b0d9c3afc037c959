/*
 * Frames packets as kind, sequence, uin, signature and body, and checks the same head on arrival.
 * Ask files a request under a fresh sequence number; OnDatagram or the time-out ends it through
 * Finish. What matches no open request is a ping to echo or a notice for the owner.
 */
#include "Connection.h"

#include <algorithm>

namespace
{
constexpr size_t kSignatureSize = 32;
constexpr size_t kMaxPacketSize = 60'000;
} // namespace

// The socket is the last member, so the others exist before it and outlive it.
CConnection::CConnection(WORD wServerPort, DWORD dwUin, NoticeHandler onNotice)
    : m_wServerPort(wServerPort), m_dwUin(dwUin), m_onNotice(std::move(onNotice)), m_bufSignature(kSignatureSize),
      m_socket(0, std::bind_front(&CConnection::OnDatagram, this))
{
}

bool CConnection::Ask(PacketKind kind, const CZKCommPack& body, DWORD dwTimeoutMs, AnswerHandler onAnswer)
{
    const DWORD dwSequence = ++m_dwLastSequence;
    if (!SendPacket(kind, dwSequence, body))
        return false;

    // Filed only once the packet is out, so a failed send leaves no request behind and the handler
    // is never called.
    Request& request = m_mapRequests[dwSequence];
    request.kind = kind;
    request.onAnswer = std::move(onAnswer);
    request.timeout.Start(dwTimeoutMs, [this, dwSequence] { Finish(dwSequence, nullptr); });
    return true;
}

bool CConnection::SendPacket(PacketKind kind, DWORD dwSequence, const CZKCommPack& body) const
{
    CZKCommPack packet;
    packet.AddByte(static_cast<BYTE>(kind));
    packet.AddDWord(dwSequence);
    packet.AddDWord(m_dwUin);
    packet.AddBytes(m_bufSignature);
    packet.AddBytes(body.GetBufferOut());
    // The limit includes the head of 1 + 4 + 4 + 32 = 41 bytes, which leaves 59,959 for the body.
    return packet.GetBufferOut().size() <= kMaxPacketSize && m_socket.Send(packet.GetBufferOut(), m_wServerPort);
}

void CConnection::OnDatagram(std::span<const BYTE> datagram, WORD wFromPort)
{
    CPacketReader packet(datagram);
    const PacketKind kind{packet.Byte()};
    const DWORD dwSequence = packet.DWord();
    const DWORD dwUin = packet.DWord();
    const std::span<const BYTE> signature = packet.Bytes(kSignatureSize);
    if (wFromPort != m_wServerPort || packet.IsBroken() || dwUin != m_dwUin)
        return;

    const auto itRequest = m_mapRequests.find(dwSequence);
    const bool bAnswer = itRequest != m_mapRequests.end() && itRequest->second.kind == kind;
    // The login answer brings the signature that later packets must carry, so it is stored before
    // the comparison below.
    if (bAnswer && kind == PacketKind::Login)
        m_bufSignature.assign(signature.begin(), signature.end());
    if (!std::ranges::equal(signature, m_bufSignature))
        return;

    if (bAnswer)
        Finish(dwSequence, &packet);
    else if (kind == PacketKind::Ping)
        SendPacket(kind, dwSequence, {});
    else
        NoticeHandler{m_onNotice}(kind, packet);
}

void CConnection::Finish(DWORD dwSequence, CPacketReader* pBody)
{
    // Moved out and erased first, which also stops the time-out: the handler may destroy the
    // connection, so no member is touched after the call.
    const AnswerHandler onAnswer = std::move(m_mapRequests.at(dwSequence).onAnswer);
    m_mapRequests.erase(dwSequence);
    onAnswer(pBody);
}
