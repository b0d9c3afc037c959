#include "Session.h"

#include "Login.h"
#include "Messages.h"
#include "Reports.h"

namespace
{
// 0 for anything but a port of this machine.
WORD ParseServerPort(const CZKStringW& strAddress)
{
    constexpr std::wstring_view kHost = L"127.0.0.1:";
    DWORD dwPort = 0;
    if (strAddress.View().starts_with(kHost))
        StrToDWord(strAddress.GetString() + kHost.size(), dwPort);
    return dwPort <= MAXWORD ? static_cast<WORD>(dwPort) : 0;
}
} // namespace

void Session::Login(LPCWSTR pszServer, DWORD dwUin, Events events)
{
    Logout();
    CLogin::Begin(ParseServerPort(pszServer), dwUin, std::move(events));
}

void Session::Logout()
{
    Reports::Flush();
    CLogin::End();
}

bool Session::IsLoggedIn()
{
    return CLogin::Current() != nullptr;
}

LPCWSTR Session::Describe(LoginResult result)
{
    switch (result)
    {
    case LoginResult::Ok:
        return L"You are logged in.";
    case LoginResult::BadAddress:
        return L"The server's address must have the form 127.0.0.1:PORT.";
    case LoginResult::UnknownUser:
        return L"The server doesn't know this user number.";
    default:
        return L"The server doesn't answer.";
    }
}

BOOL Session::SendChatMessage(DWORD dwTo, IZKMsgPack* pMessage)
{
    CLogin* pLogin = CLogin::Current();
    const CComPtr<IZKMsgPack> spOutgoing = CopyWithoutPictures(pMessage);
    CZKBuffer bufContent;
    if (!pLogin || !spOutgoing || FAILED(spOutgoing->Save(&bufContent)))
        return FALSE;

    CZKCommPack body;
    body.AddDWord(dwTo);
    body.AddBytes(bufContent);
    return pLogin->GetConnection().Send(PacketKind::Chat, body);
}

BOOL Session::ChangeMaskFlags(BYTE cGroup, const std::vector<BYTE>& vecSet, const std::vector<BYTE>& vecClear)
{
    CLogin* pLogin = CLogin::Current();
    if (!pLogin || vecSet.size() > MAXBYTE || vecClear.size() > MAXBYTE)
        return FALSE;

    CZKCommPack body;
    body.AddByte(cGroup);
    for (const std::vector<BYTE>& vecFlags : {vecSet, vecClear})
    {
        body.AddByte(static_cast<BYTE>(vecFlags.size()));
        body.AddBytes(vecFlags);
    }
    if (!pLogin->GetConnection().Send(PacketKind::MaskFlags, body))
        return FALSE;

    CRoster& roster = pLogin->GetRoster();
    auto& setMaskFlags = roster.Find(roster.GetSelfUin())->setMaskFlags;
    for (const BYTE cFlag : vecSet)
        setMaskFlags.emplace(cGroup, cFlag);
    for (const BYTE cFlag : vecClear)
        setMaskFlags.erase({cGroup, cFlag});
    return TRUE;
}
