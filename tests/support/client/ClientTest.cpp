#include "ClientTest.h"

#include "HostAccess.h"

#include <basekit/Convert.h>

namespace
{
constexpr DWORD kPluginsLongestTimeoutMs = 60'000;
}

ClientTest::ClientTest()
{
    m_options.strServer = m_server.Address();
    Dialogs::SetPageObserver([this](const Dialogs::Page& page) { m_vecPages.push_back(page); });
}

ClientTest::~ClientTest()
{
    Logout();
    Dialogs::SetPageObserver(nullptr);
}

void ClientTest::Login()
{
    Connect();
    CompleteLogin();
}

void ClientTest::Connect()
{
    ASSERT_STREQ(TryConnect(), nullptr);
}

LPCWSTR ClientTest::TryConnect()
{
    m_client.emplace(m_options);
    if (const LPCWSTR pszProblem = m_client->Connect())
        return pszProblem;

    // Plug-in code that is linked into the test, for a closer look than the DLL allows, gets the same host.
    SetPluginHost(&Host());
    return nullptr;
}

void ClientTest::CompleteLogin()
{
    Client().CompleteLogin();
    m_server.Sync();
}

void ClientTest::Logout()
{
    if (!m_client)
        return;

    m_client->Stop();
    SetPluginHost(nullptr);

    // What the plug-in left pending fires now, while its code is there, and must find its owners gone.
    Advance(kPluginsLongestTimeoutMs);
    if (Diagnostics::GetTimerCount() != 0)
    {
        ADD_FAILURE() << "A timer is still running after shut-down";
        Runtime::StopLoops();
    }

    m_client.reset();
    EXPECT_FALSE(Logged(L"The plug-in has live objects"));
}

void ClientTest::FailService(REFIID riid)
{
    FailCalls(Call::GetService, Util::Com::GuidToString(riid, TRUE).View());
}

void ClientTest::FailClass(REFCLSID classKey)
{
    FailCalls(Call::CreateObject, Util::Com::GuidToString(classKey, TRUE).View());
}

std::vector<std::wstring> ClientTest::TakeReports()
{
    std::vector<std::wstring> vecReports;
    for (const std::vector<HostLog::Line> vecLog = Log(); m_nLogLinesTaken < vecLog.size(); ++m_nLogLinesTaken)
    {
        if (vecLog[m_nLogLinesTaken].strTag == L"Report")
            vecReports.emplace_back(vecLog[m_nLogLinesTaken].strText.View());
    }
    return vecReports;
}
