#pragma once

#include <hublink/Api.h>
#include <hublink/MsgPack.h>
#include <hublink/PacketService.h>

#include <functional>

// The one connection to the server. Like the rest of Hublink it belongs to the user-interface thread.
namespace Session
{
constexpr DWORD kLoginTimeoutMs = 10'000;
constexpr DWORD kRequestTimeoutMs = 10'000;

enum class LoginResult
{
    Ok,
    BadAddress,
    UnknownUser,
    NoAnswer,
};

// Each comes from the message loop, never from inside a call of this library. Any may be left empty or log out.
struct Events
{
    // Once for each login: with Ok when the whole directory is in, otherwise with the session already closed.
    std::function<void(LoginResult result)> onLogin{};
    std::function<void(WORD wMessage, IZKBuffer* pBody)> onPush{};

    // The server has replaced this user's record in the directory.
    std::function<void(DWORD dwUin)> onUserChanged{};
    std::function<void(DWORD dwFrom, IZKMsgPack* pMessage)> onChatMessage{};
};

// The address is "127.0.0.1:PORT". An earlier session is logged out first.
HUBLINK_API void Login(LPCWSTR pszServer, DWORD dwUin, Events events);

// Sends what the data reports have counted, then forgets the directory and drops every pending request and event.
HUBLINK_API void Logout();
HUBLINK_API bool IsLoggedIn();

// One sentence for the user.
HUBLINK_API LPCWSTR Describe(LoginResult result);

// It serves whichever session is logged in, and fails between sessions.
HUBLINK_API CComPtr<ICSPacketService> CreatePacketService();

// A picture is a path on its owner's disk, so it travels as its shortcut text. FALSE also for a message that is too
// large for one packet.
HUBLINK_API BOOL SendChatMessage(DWORD dwTo, IZKMsgPack* pMessage);

// The own user's mask flags change at once, with no event, and the server keeps them.
HUBLINK_API BOOL ChangeMaskFlags(BYTE cGroup, const std::vector<BYTE>& vecSet, const std::vector<BYTE>& vecClear);
} // namespace Session
