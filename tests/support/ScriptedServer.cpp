#include "ScriptedServer.h"

#include "WaitLimit.h"
#include "basekit/Runtime.h"

#include <basekit/Convert.h>

#include <gtest/gtest.h>

#include <algorithm>

// The packets are spelt out here once more, so that a mistake in Hublink's can't cancel itself out.
namespace
{
enum Kind : BYTE
{
    kLogin = 1,
    kContacts,
    kCommand,
    kPush,
    kUser,
    kMaskFlags,
    kChat,
    kReport,
    kPing,
    kLogout,
};

constexpr size_t kSignatureSize = 32;
constexpr size_t kContactPageSize = 40'000;

CZKBuffer operator+(CZKBuffer left, const CZKBuffer& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

template <size_t cbNumber>
CZKBuffer Number(size_t nValue)
{
    CZKBuffer bytes(cbNumber);
    for (size_t i = cbNumber; i-- > 0; nValue >>= 8)
        bytes[i] = static_cast<BYTE>(nValue);
    return bytes;
}

CZKBuffer Text(std::wstring_view text)
{
    const CZKStringA utf8 = Util::Convert::Utf8FromWS(text);
    return Number<2>(utf8.size()) + CZKBuffer(utf8.begin(), utf8.end());
}

CZKBuffer Take(std::span<const BYTE>& rest, size_t cbBytes)
{
    EXPECT_LE(cbBytes, rest.size()) << "The client's packet is cut off.";
    const std::span<const BYTE> taken = rest.first(std::min(cbBytes, rest.size()));
    rest = rest.subspan(taken.size());
    return {taken.begin(), taken.end()};
}

template <class T>
T TakeNumber(std::span<const BYTE>& rest)
{
    DWORD dwValue = 0;
    for (const BYTE c : Take(rest, sizeof(T)))
        dwValue = dwValue * 256 + c;
    return static_cast<T>(dwValue);
}

CZKBuffer Record(DWORD dwUin, const CScriptedServer::User& user)
{
    CZKBuffer record = Number<4>(dwUin) + Text(user.strName) + Text(user.strFolder) + Number<4>(user.dwFlags) +
                       Number<2>(user.wClientVersion) + Number<1>(user.setVasFlags.size());
    for (const DWORD dwFlag : user.setVasFlags)
        record = record + Number<4>(dwFlag);

    record = record + Number<2>(user.setMaskFlags.size());
    for (const BYTE cFlag : user.setMaskFlags)
        record = record + CZKBuffer{kMaskGroupVip, cFlag};

    record = record + Number<1>(user.mapValues.size());
    for (const auto& [name, value] : user.mapValues)
    {
        const DWORD* pdwValue = std::get_if<DWORD>(&value);
        record = record + Text(name) + Number<1>(pdwValue ? 0 : 1) +
                 (pdwValue ? Number<4>(*pdwValue) : Text(std::get<std::wstring>(value)));
    }
    return record;
}

void ChangeMaskFlags(CScriptedServer::User& user, std::span<const BYTE> body)
{
    EXPECT_EQ(TakeNumber<BYTE>(body), kMaskGroupVip);
    for (const BYTE cFlag : Take(body, TakeNumber<BYTE>(body)))
        user.setMaskFlags.insert(cFlag);
    for (const BYTE cFlag : Take(body, TakeNumber<BYTE>(body)))
        user.setMaskFlags.erase(cFlag);
}

CZKBuffer NewSignature()
{
    GUID halves[kSignatureSize / sizeof(GUID)];
    for (GUID& half : halves)
        CoCreateGuid(&half);

    const auto* pBytes = reinterpret_cast<const BYTE*>(halves);
    return {pBytes, pBytes + kSignatureSize};
}
} // namespace

CScriptedServer::CScriptedServer()
{
    users[kSelfUin] = {.strName = L"Alice",
                       .dwFlags = kFlagMember,
                       .setVasFlags = {kVasFlagAdornment},
                       .mapValues = {{L"wLumoLevel", 20ul}, {L"wLumoVipLevel", 3ul}, {L"dwHostValue20", 1ul}}};
    users[kMemberUin] = {.strName = L"Bob", .dwFlags = kFlagMember, .setVasFlags = {kVasFlagAdornment}};
    users[kPlainUin] = {.strName = L"Carol"};

    // A number that is free for TCP may be taken for UDP.
    for (int nAttempts = 20; nAttempts > 0 && !(m_pSocket && m_pSocket->IsOpen()); --nAttempts)
    {
        m_pHttp = std::make_unique<CScriptedHttpServer>();
        m_pSocket = std::make_unique<CUdpSocket>(m_pHttp->Port(), std::bind_front(&CScriptedServer::OnDatagram, this));
    }
    EXPECT_TRUE(m_pSocket->IsOpen());
}

CZKStringW CScriptedServer::Address() const
{
    return CZKStringW::Format(L"127.0.0.1:%u", m_pHttp->Port());
}

CZKStringW CScriptedServer::Signature() const
{
    return Util::Encode::Encode16(m_bufSignature);
}

void CScriptedServer::OnCommand(WORD wCommand, Handler handler)
{
    m_mapHandlers[wCommand] = std::move(handler);
}

void CScriptedServer::OnCommand(WORD wCommand, CZKBuffer bufReply)
{
    m_mapHandlers[wCommand] = [bufReply = std::move(bufReply)](const CZKBuffer&) { return bufReply; };
}

std::vector<CScriptedServer::Request> CScriptedServer::Requests(WORD wCommand)
{
    Sync();
    std::vector<Request> vecRequests = m_vecRequests;
    std::erase_if(vecRequests, [=](const Request& request) { return request.wCommand != wCommand; });
    return vecRequests;
}

std::vector<CScriptedServer::Request> CScriptedServer::Requests(WORD wCommand, BYTE cSubCmd)
{
    std::vector<Request> vecRequests = Requests(wCommand);
    std::erase_if(vecRequests,
                  [=](const Request& request) { return request.bufBody.empty() || request.bufBody[0] != cSubCmd; });
    return vecRequests;
}

std::vector<CScriptedServer::ChatMessage> CScriptedServer::ChatMessages()
{
    Sync();
    return m_vecChatMessages;
}

std::vector<CScriptedServer::Report> CScriptedServer::Reports()
{
    Sync();
    return m_vecReports;
}

void CScriptedServer::Reply(const Request& request, const CZKBuffer& bufBody)
{
    m_setAnswered.insert(request.dwSequence);
    Send(kCommand, request.dwSequence, bufBody);
    Sync();
}

void CScriptedServer::Reply(WORD wCommand, const CZKBuffer& bufBody)
{
    for (const Request& request : Requests(wCommand))
    {
        if (!m_setAnswered.contains(request.dwSequence))
            return Reply(request, bufBody);
    }
    ADD_FAILURE() << "No request of command 0x" << std::hex << wCommand << " waits for a reply.";
}

void CScriptedServer::Push(WORD wMessage, const CZKBuffer& bufBody)
{
    Send(kPush, 0, Number<2>(wMessage) + bufBody);
    Sync();
}

void CScriptedServer::UpdateUser(DWORD dwUin)
{
    Send(kUser, 0, RecordOf(dwUin));
    Sync();
}

CZKBuffer CScriptedServer::RecordOf(DWORD dwUin) const
{
    return Record(dwUin, users.at(dwUin));
}

void CScriptedServer::SendChatMessage(DWORD dwFrom, IZKMsgPack* pMessage)
{
    CZKBuffer bufContent;
    EXPECT_EQ(pMessage->Save(&bufContent), S_OK);
    Send(kChat, 0, Number<4>(dwFrom) + Number<4>(dwTime) + bufContent);
    Sync();
}

void CScriptedServer::SendDatagram(const CZKBuffer& bufDatagram)
{
    m_pSocket->Send(bufDatagram, m_wClientPort);
    Sync();
}

void CScriptedServer::Sync()
{
    if (m_bInHandler)
        return;

    // The first ping follows what we have sent, and the second what the client then had to do about it. The wait for
    // an answer ends with the answer, and what the client posted itself meanwhile runs after it.
    size_t nPacketsBefore = 0;
    do
    {
        nPacketsBefore = m_nOtherPackets;
        Ping();
        Runtime::RunUntilIdle();
        Ping();
        Runtime::RunUntilIdle();
    } while (m_nOtherPackets != nPacketsBefore);
}

void CScriptedServer::Ping()
{
    if (!m_bClientOnline)
        return;

    const DWORD dwPing = ++m_dwPingsSent;
    Send(kPing, dwPing, {});
    EXPECT_TRUE(Runtime::RunUntil([&] { return m_dwPingsAnswered >= dwPing || !m_bClientOnline; }, kWaitLimit))
        << "The client doesn't answer the scripted server.";
}

void CScriptedServer::Send(BYTE cKind, DWORD dwSequence, const CZKBuffer& bufBody)
{
    const CZKBuffer bufHead = Number<1>(cKind) + Number<4>(dwSequence) + Number<4>(m_dwClientUin) + m_bufSignature;
    EXPECT_TRUE(m_pSocket->Send(bufHead + bufBody, m_wClientPort)) << "The scripted server couldn't send.";
}

void CScriptedServer::OnDatagram(std::span<const BYTE> datagram, WORD wFromPort)
{
    const BYTE cKind = TakeNumber<BYTE>(datagram);
    const DWORD dwSequence = TakeNumber<DWORD>(datagram);
    const DWORD dwUin = TakeNumber<DWORD>(datagram);
    const CZKBuffer bufSignature = Take(datagram, kSignatureSize);
    if (cKind == kLogin)
    {
        m_wClientPort = wFromPort;
        m_dwClientUin = dwUin;
        return OnLogin(dwSequence);
    }

    EXPECT_EQ(bufSignature, m_bufSignature) << "The client's packet has the wrong signature.";
    m_nOtherPackets += cKind != kPing;
    switch (cKind)
    {
    case kContacts:
        return OnContactsWanted(dwSequence, TakeNumber<DWORD>(datagram));
    case kCommand:
        return OnRequest({TakeNumber<WORD>(datagram), Take(datagram, datagram.size()), dwSequence});
    case kMaskFlags:
        return ChangeMaskFlags(users[dwUin], datagram);
    case kChat:
        return m_vecChatMessages.push_back({TakeNumber<DWORD>(datagram), Take(datagram, datagram.size())});
    case kReport:
        return m_vecReports.push_back(
            {TakeNumber<DWORD>(datagram), TakeNumber<WORD>(datagram), Take(datagram, datagram.size())});
    case kPing:
        m_dwPingsAnswered = dwSequence;
        break;
    case kLogout:
        m_bClientOnline = false;
        break;
    default:
        ADD_FAILURE() << "The client's packet is of an unknown kind.";
    }
}

void CScriptedServer::OnLogin(DWORD dwSequence)
{
    m_bufSignature = NewSignature();
    m_bClientOnline = false;

    // Sequence numbers start afresh, so what an earlier login asked can't be answered any more.
    m_setAnswered.clear();
    for (Request& request : m_vecRequests)
        m_setAnswered.insert(request.dwSequence = 0);

    if (!bAnswersLogin)
        return;
    if (!users.contains(m_dwClientUin))
        return Send(kLogin, dwSequence, {1});

    CZKBuffer bufAnswer = Number<1>(0) + Number<4>(dwTime) + Number<2>(controlBits.size());
    for (const DWORD dwBit : controlBits)
        bufAnswer = bufAnswer + Number<4>(dwBit);
    Send(kLogin, dwSequence, bufAnswer + Record(m_dwClientUin, users[m_dwClientUin]) + Number<4>(users.size() - 1));
    m_bClientOnline = users.size() == 1;
}

void CScriptedServer::OnContactsWanted(DWORD dwSequence, DWORD dwFirst)
{
    CZKBuffer bufRecords;
    size_t nIndex = 0;
    size_t nCount = 0;
    for (const auto& [dwUin, user] : users)
    {
        if (dwUin == m_dwClientUin || nIndex++ < dwFirst || bufRecords.size() >= kContactPageSize)
            continue;

        bufRecords = std::move(bufRecords) + Record(dwUin, user);
        ++nCount;
    }
    Send(kContacts, dwSequence, Number<2>(nCount) + bufRecords);
    m_bClientOnline = dwFirst + nCount == nIndex;
}

void CScriptedServer::OnRequest(const Request& request)
{
    m_vecRequests.push_back(request);
    const Handler handler = m_mapHandlers[request.wCommand];
    if (!handler)
        return;

    m_bInHandler = true;
    if (const std::optional<CZKBuffer> reply = handler(request.bufBody))
        Reply(request, *reply);
    m_bInHandler = false;
}
