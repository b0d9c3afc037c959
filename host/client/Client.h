#pragma once

#include "platform/PluginHost.h"
#include "services/UserService.h"
#include "windows/WindowManager.h"

// The reference client for one login: it puts the libraries, its services and windows and the plug-in together, and
// takes them apart again in order. The base library must be running.
class CClient
{
public:
    struct Options
    {
        DWORD dwUin = 0;
        CZKStringW strServer;
        CZKStringW strPluginFolder = GetDefaultPluginFolder(); // empty for no plug-in
    };

    static CZKStringW GetDefaultPluginFolder();

    explicit CClient(Options options);
    CClient(const CClient&) = delete;
    CClient& operator=(const CClient&) = delete;

    // Unloads the plug-in. Timers and tasks that it left pending hold its code, so between Stop and this they must
    // have run out or been dropped.
    ~CClient() = default;

    // Loads the plug-in, logs in and starts the plug-in. The answer is null, or one sentence on what went wrong.
    [[nodiscard]] LPCWSTR Connect();

    // Tells the plug-in that the login is complete and the contacts are in, and shows the main panel.
    void CompleteLogin();

    // Closes every window, shuts the plug-in down and logs out. It is due also after a failed Connect.
    void Stop();

    CPluginHost& Host() const { return *m_spHost; }
    CWindowManager& Windows() const { return *m_spWindows; }

private:
    LPCWSTR LogIn();
    void AddServices();
    void OnUserChanged(DWORD dwUin);

    const Options m_options;
    std::unique_ptr<CPlugin> m_pPlugin;
    const CComPtr<CPluginHost> m_spHost = MakeObject<CPluginHost>();
    const ObjectPtr<CUserService> m_spUsers = MakeObject<CUserService>();
    const ObjectPtr<CWindowManager> m_spWindows = MakeObject<CWindowManager>(*m_spHost);
};
