#pragma once

#include "Settings.h"
#include "client/windows/ClientWindow.h"
#include "hv/EventSubscriptions.h"

#include <basekit/MessageLoop.h>

// The settings: tabs on the left, the selected page on the right. Applying may have to wait for the server, so the
// dialog stays open until every page has told its result, and for good when one has failed.
class CSettingsDialog : public CClientWindow
{
public:
    static constexpr LPCWSTR kLayout = L"platformxtml:Settings.xml|Settings";

    CSettingsDialog(CWindowManager& windows, Settings settings)
        : CClientWindow(windows), m_settings(std::move(settings))
    {
    }

    // False when there is no such page.
    bool SelectPage(const CZKStringW& strName);

    STDMETHODIMP OnDestroy() override;
    void OnLoaded() override;
    void OnUserChanged(DWORD dwUin) override;

private:
    struct Tab
    {
        SettingPage page;
        CElementRef button;
        CElementRef site;    // empty until the tab is first selected
        CElementRef content; // empty until the page is made, and when it can't be
        bool bChanged = false;
        int nAwaited = 0; // results; below 0 when one has come before the page said how many would
    };

    void AddTab(SettingPage page);
    void AddPluginTab();
    void CreatePage(Tab& tab);
    void Apply(bool bThenClose);
    void OnApplied(Tab& tab, IZKData* pResult);
    void Settle();
    void UpdateButtons();

    const Settings m_settings;
    std::vector<Tab> m_vecTabs; // doesn't change once the dialog is loaded
    bool m_bApplying = false;
    bool m_bThenClose = false;
    CEventSubscriptions m_subscriptions;
    OwnerTaskFactory<CSettingsDialog> m_tasks{this};
};
