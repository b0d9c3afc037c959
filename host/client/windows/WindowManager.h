#pragma once

#include "client/platform/ItemPoint.h"
#include "client/platform/PluginHost.h"
#include "settings/Settings.h"

#include <plugin/WindowServices.h>

// Opens and closes the client's own windows, for the user and for the plug-in.
class CWindowManager : public CComImplements<IHostPageService, IProfileWindowService>
{
public:
    explicit CWindowManager(CPluginHost& host) : m_host(host) {}

    CPluginHost& Host() const { return m_host; }
    CItemPoint Point(REFGUID pointId) const { return {m_host, pointId}; }

    // Both show in the dialogs that are opened from now on.
    void AddSettingPage(SettingPage page) { m_settings.vecPages.push_back(std::move(page)); }
    void AddSettingSwitch(SettingSwitch setting) { m_settings.vecSwitches.push_back(std::move(setting)); }

    void ShowMainPanel();
    void ShowHistory();

    // The user ends the client by closing it.
    bool IsMainPanelOpen() const;

    void OnUserChanged(DWORD dwUin);

    // From then on no window opens.
    void CloseAll();

    // IHostPageService
    STDMETHODIMP OpenPage(LPCWSTR pszKind, LPCWSTR pszPage) override;
    STDMETHODIMP OpenSettingsPage(LPCWSTR pszKind, LPCWSTR pszPage) override;

    // IProfileWindowService
    STDMETHODIMP GetProfileWindow(DWORD dwUin, IHVElement** ppWindow) override;
    STDMETHODIMP OpenProfileWindow(DWORD dwUin, DWORD dwFlags, IZKData* pOptions, HWND hOwner) override;

private:
    template <class T, class... Args>
    CComPtr<T> Create(Args&&... args);

    CPluginHost& m_host;
    Settings m_settings;
    bool m_bClosed = false;
};
