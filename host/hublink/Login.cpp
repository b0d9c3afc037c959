/*
 * Runs a login and then turns the server's notices into session events. The constructor sends the
 * request, and ReadLoginAnswer takes in the own user and the number of contacts.
 * FetchRemainingContacts and ReadContacts then alternate until that many are in the roster, and
 * Finish reports the result. g_pLogin owns the login, but Current hides it until it is complete. A
 * failed Finish destroys the object through End, so its callers return straight after it.
 */
#include "Login.h"

#include "Messages.h"
#include "basekit/HostLog.h"
#include "basekit/Runtime.h"

using Session::LoginResult;

namespace
{
constexpr BYTE kStatusOk = 0;

std::unique_ptr<CLogin> g_pLogin;

// The handler comes as a copy, since it may log out.
template <class... Params, class... Args>
void Raise(std::function<void(Params...)> handler, const Args&... args)
{
    // An event without a handler is an empty function, and calling that would throw.
    if (handler)
        handler(args...);
}

CComPtr<IZKMsgPack> ReadChatMessage(CPacketReader& packet)
{
    const DWORD dwTime = packet.DWord();
    const std::span<const BYTE> content = packet.Rest();
    const CComPtr<IZKMsgPack> spMessage = Util::Msg::CreateMsgPack();
    // Content that can't be loaded gives null, and OnNotice then raises no event.
    if (FAILED(spMessage->Load({content.begin(), content.end()})))
        return nullptr;

    Util::Msg::SetMsgTime(spMessage, dwTime);
    return CopyWithoutPictures(spMessage);
}
} // namespace

CLogin::CLogin(WORD wServerPort, DWORD dwUin, Session::Events events)
    : m_events(std::move(events)), m_roster(dwUin),
      m_connection(wServerPort, dwUin, std::bind_front(&CLogin::OnNotice, this))
{
    if (wServerPort == 0)
        FinishSoon(LoginResult::BadAddress);
    else
        Ask(PacketKind::Login, {}, &CLogin::ReadLoginAnswer);
}

void CLogin::Begin(WORD wServerPort, DWORD dwUin, Session::Events events)
{
    g_pLogin = std::make_unique<CLogin>(wServerPort, dwUin, std::move(events));
}

void CLogin::End()
{
    // A sink that is let go with its request may call back into the library, and must find no login.
    const std::unique_ptr<CLogin> pLogin = std::move(g_pLogin);
    // The server is told only of the end of a login that was completed, not of one that failed on
    // the way.
    if (pLogin && pLogin->m_bComplete)
        pLogin->m_connection.Send(PacketKind::Logout, {});
}

CLogin* CLogin::Current()
{
    return g_pLogin && g_pLogin->m_bComplete ? g_pLogin.get() : nullptr;
}

void CLogin::Ask(PacketKind kind, const CZKCommPack& body, void (CLogin::*pfnRead)(CPacketReader&))
{
    // Capturing this is sound because the connection is a member: its open requests go when the
    // login goes.
    const auto onAnswer = [this, pfnRead](CPacketReader* pPacket) {
        if (pPacket)
            (this->*pfnRead)(*pPacket);
        else
            Finish(LoginResult::NoAnswer);
    };
    // After false the handler is never called, so the failure has to be reported from here.
    if (!m_connection.Ask(kind, body, Session::kLoginTimeoutMs, onAnswer))
        FinishSoon(LoginResult::NoAnswer);
}

void CLogin::ReadLoginAnswer(CPacketReader& packet)
{
    if (packet.Byte() != kStatusOk)
        return Finish(LoginResult::UnknownUser);

    // The connection stored the new signature before it called this handler, so GetSignature
    // already gives it.
    HostLog::AddSecret(GetSignature());
    const DWORD dwTime = packet.DWord();
    for (int nLeft = packet.Word(); nLeft > 0; --nLeft)
        m_setControlBits.insert(packet.DWord());
    const DWORD dwUin = m_roster.ReadUser(packet);
    m_dwContactCount = packet.DWord();
    // The fields are read in the order they were sent and checked together here, before the server
    // time is set. An answer about another user counts as none.
    if (packet.IsBroken() || dwUin == 0 || dwUin != m_roster.GetSelfUin())
        return Finish(LoginResult::NoAnswer);

    Runtime::SetLoginServerTime(dwTime);
    FetchRemainingContacts();
}

void CLogin::ReadContacts(CPacketReader& packet)
{
    const size_t nKnown = m_roster.GetContacts().size();
    for (int nLeft = packet.Word(); nLeft > 0 && !packet.IsBroken(); --nLeft)
        m_roster.ReadUser(packet);

    // A page with nothing new would be asked for again and again.
    if (packet.IsBroken() || m_roster.GetContacts().size() == nKnown)
        return Finish(LoginResult::NoAnswer);

    FetchRemainingContacts();
}

void CLogin::FetchRemainingContacts()
{
    // The request carries the number of contacts already known. If 120 are announced and a page
    // brings 50, the requests say 0, 50 and 100. With none announced the login finishes without
    // asking.
    const auto dwKnown = static_cast<DWORD>(m_roster.GetContacts().size());
    if (dwKnown >= m_dwContactCount)
        return Finish(LoginResult::Ok);

    CZKCommPack body;
    body.AddDWord(dwKnown);
    Ask(PacketKind::Contacts, body, &CLogin::ReadContacts);
}

void CLogin::Finish(LoginResult result)
{
    // Set before the event is raised, so that a handler finds the login through Current.
    m_bComplete = result == LoginResult::Ok;
    HostLog::Write(m_bComplete ? kLogLevelFlow : kLogLevelError, L"Hublink", L"Login of %lu: %s", m_roster.GetSelfUin(),
                   Session::Describe(result));

    // Copied because End destroys this object and m_events with it. After End only locals and
    // parameters may be used.
    const auto onLogin = m_events.onLogin;
    if (!m_bComplete)
        End();
    Raise(onLogin, result);
}

void CLogin::FinishSoon(LoginResult result)
{
    // The constructor can get here before g_pLogin holds this object, when End could not find it.
    // The timer lets Begin return first.
    m_finish.Start(0, [this, result] { Finish(result); });
}

void CLogin::OnNotice(PacketKind kind, CPacketReader& packet)
{
    // Notices that arrive while the directory is still being fetched are dropped.
    if (!m_bComplete)
        return;

    if (kind == PacketKind::Push)
    {
        const WORD wMessage = packet.Word();
        if (!packet.IsBroken())
            Raise(m_events.onPush, wMessage, Util::Data::CreateZKBuffer(packet.Rest()));
    }
    else if (kind == PacketKind::User)
    {
        if (const DWORD dwUin = m_roster.ReadUser(packet))
            Raise(m_events.onUserChanged, dwUin);
    }
    else if (kind == PacketKind::Chat)
    {
        const DWORD dwFrom = packet.DWord();
        if (const CComPtr<IZKMsgPack> spMessage = ReadChatMessage(packet))
            Raise(m_events.onChatMessage, dwFrom, spMessage);
    }
}
