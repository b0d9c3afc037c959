#pragma once

#include "RuntimeTest.h"
#include "ScriptedServer.h"
#include "UiDriver.h"
#include "client/Client.h"
#include "zarura/Dialogs.h"

// The whole client with the real LumoVip.dll, against a scripted server. A test sets the server up, then logs in.
// At its end the plug-in must let itself be unloaded.
class ClientTest : public RuntimeTest
{
protected:
    ClientTest();
    ~ClientTest() override;

    // Connect, then CompleteLogin. When it returns the server has seen all that the login sends.
    void Login();
    void Connect();
    void CompleteLogin();

    // For a test in which the client may not start: null, or what went wrong.
    LPCWSTR TryConnect();

    // Stops the client and unloads the plug-in. The data folder stays, so a Login after it is a restart.
    void Logout();

    CClient& Client() { return m_client.value(); }
    CPluginHost& Host() { return Client().Host(); }

    template <class I>
    CComPtr<I> Service()
    {
        CComPtr<I> spService;
        EXPECT_HRESULT_SUCCEEDED(Host().GetService(IID_PPV_ARGS(&spService)));
        return spService;
    }

    // The first sink at the point, for a test that raises an event by hand.
    template <class I>
    CComPtr<I> Sink(REFGUID pointId = __uuidof(I))
    {
        return GetSinks<I>(&Host(), pointId).at(0);
    }

    // From now on the host doesn't offer this service, or doesn't make this class.
    void FailService(REFIID riid);
    void FailClass(REFCLSID classKey);

    // The ids of the data reports and the pages that were opened since the last call, in order.
    std::vector<std::wstring> TakeReports();
    std::vector<Dialogs::Page> TakePages() { return std::exchange(m_vecPages, {}); }

    CScriptedServer m_server;
    CClient::Options m_options{.dwUin = kSelfUin};

private:
    std::vector<Dialogs::Page> m_vecPages;
    size_t m_nLogLinesTaken = 0;
    std::optional<CClient> m_client;
};
