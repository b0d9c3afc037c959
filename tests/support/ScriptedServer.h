#pragma once

#include "ScriptedHttpServer.h"
#include "hublink/UdpSocket.h"

#include <hublink/Contact.h>
#include <hublink/MsgPack.h>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>

constexpr DWORD kSelfUin = 10001;   // "Alice", a member at level 20 and member level 3
constexpr DWORD kMemberUin = 10002; // "Bob", a member with adornments
constexpr DWORD kPlainUin = 10003;  // "Carol"

// Stands in for the membership server, on real sockets. Its UDP side runs in the test thread's message loop, so
// handlers need no locks. A command that has no handler stays unanswered until the test calls Reply.
//
// The calls that look at what the client sent, and those that send it something, Sync() as well: when they return,
// the client has dealt with it. Inside a handler they don't wait.
class CScriptedServer
{
public:
    struct User
    {
        std::wstring strName{};
        std::wstring strFolder = L"Friends";
        DWORD dwFlags = 0;
        WORD wClientVersion = 3500;
        std::set<DWORD> setVasFlags{};
        std::set<BYTE> setMaskFlags{}; // of group kMaskGroupVip
        std::map<std::wstring, std::variant<DWORD, std::wstring>> mapValues{};
    };

    struct Request
    {
        WORD wCommand;
        CZKBuffer bufBody;
        DWORD dwSequence;
    };

    struct ChatMessage
    {
        DWORD dwTo;
        CZKBuffer bufContent; // for IZKMsgPack::Load
    };

    struct Report
    {
        DWORD dwId;
        WORD wVersion;
        CZKBuffer bufCounters;
    };

    // Answers the reply's body, or nothing to leave the request unanswered.
    using Handler = std::function<std::optional<CZKBuffer>(const CZKBuffer& bufBody)>;

    CScriptedServer();

    // What the next login is told. Everybody is everybody's contact.
    std::map<DWORD, User> users;
    std::set<DWORD> controlBits = {103, 115};
    DWORD dwTime = static_cast<DWORD>(std::time(nullptr));
    bool bAnswersLogin = true;

    User& Self() { return users[kSelfUin]; }

    // "127.0.0.1:PORT", for UDP and HTTP alike.
    CZKStringW Address() const;
    CScriptedHttpServer& Http() { return *m_pHttp; }

    // Of the latest login, as the client writes it in URLs and headers.
    CZKStringW Signature() const;

    // From now on; an empty handler takes the earlier one away.
    void OnCommand(WORD wCommand, Handler handler);
    void OnCommand(WORD wCommand, CZKBuffer bufReply);

    // All so far, answered or not, in order. The second form picks by the body's first byte.
    std::vector<Request> Requests(WORD wCommand);
    std::vector<Request> Requests(WORD wCommand, BYTE cSubCmd);
    std::vector<ChatMessage> ChatMessages();
    std::vector<Report> Reports();

    void Reply(const Request& request, const CZKBuffer& bufBody);

    // Replies to the oldest unanswered request of the command, and fails the test when there is none.
    void Reply(WORD wCommand, const CZKBuffer& bufBody);
    void Push(WORD wMessage, const CZKBuffer& bufBody);

    // Tells the client what users[dwUin] holds now.
    void UpdateUser(DWORD dwUin);

    // The message's time is dwTime.
    void SendChatMessage(DWORD dwFrom, IZKMsgPack* pMessage);

    // Any body under a sound head. It doesn't Sync().
    void Send(BYTE cKind, DWORD dwSequence, const CZKBuffer& bufBody);
    CZKBuffer RecordOf(DWORD dwUin) const;

    // A whole datagram, head and all.
    void SendDatagram(const CZKBuffer& bufDatagram);
    WORD ClientPort() const { return m_wClientPort; }

    // Runs the message loop until neither side has anything left to say over UDP. HTTP is not waited for.
    void Sync();

private:
    void OnDatagram(std::span<const BYTE> datagram, WORD wFromPort);
    void OnLogin(DWORD dwSequence);
    void OnContactsWanted(DWORD dwSequence, DWORD dwFirst);
    void OnRequest(const Request& request);
    void Ping();

    std::unique_ptr<CScriptedHttpServer> m_pHttp;
    std::unique_ptr<CUdpSocket> m_pSocket;

    WORD m_wClientPort = 0;
    DWORD m_dwClientUin = 0;
    CZKBuffer m_bufSignature;
    bool m_bClientOnline = false;

    DWORD m_dwPingsSent = 0;
    DWORD m_dwPingsAnswered = 0;
    size_t m_nOtherPackets = 0;
    bool m_bInHandler = false;

    std::map<WORD, Handler> m_mapHandlers;
    std::vector<Request> m_vecRequests;
    std::set<DWORD> m_setAnswered;
    std::vector<ChatMessage> m_vecChatMessages;
    std::vector<Report> m_vecReports;
};
