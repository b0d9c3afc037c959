#pragma once

#include "RuntimeTest.h"
#include "ScriptedServer.h"
#include "hublink/Session.h"

// A session with the scripted server, whose events are written down.
class HublinkTest : public RuntimeTest
{
protected:
    using LoginResult = Session::LoginResult;

    ~HublinkTest() override { Session::Logout(); }

    void BeginLogin(LPCWSTR pszServer, DWORD dwUin)
    {
        m_result.reset();
        Session::Login(
            pszServer, dwUin,
            {.onLogin = [this](LoginResult result) { m_result = result; },
             .onPush = [this](WORD wMessage,
                              IZKBuffer* pBody) { m_vecPushes.emplace_back(wMessage, ToText(pBody->Bytes())); },
             .onUserChanged = [this](DWORD dwChanged) { m_vecChangedUsers.push_back(dwChanged); },
             .onChatMessage = [this](DWORD dwFrom,
                                     IZKMsgPack* pMessage) { m_vecChat.emplace_back(dwFrom, pMessage); }});
    }

    std::optional<LoginResult> LogIn(LPCWSTR pszServer, DWORD dwUin)
    {
        BeginLogin(pszServer, dwUin);
        EXPECT_FALSE(m_result);
        EXPECT_TRUE(WaitFor([this] { return m_result.has_value(); }));
        return m_result;
    }

    void LogIn(DWORD dwUin = kSelfUin) { ASSERT_EQ(LogIn(m_server.Address(), dwUin), LoginResult::Ok); }

    CScriptedServer m_server;
    std::optional<LoginResult> m_result;
    std::vector<std::pair<WORD, std::string>> m_vecPushes;
    std::vector<DWORD> m_vecChangedUsers;
    std::vector<std::pair<DWORD, CComPtr<IZKMsgPack>>> m_vecChat;
};
