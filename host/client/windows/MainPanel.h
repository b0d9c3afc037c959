#pragma once

#include "ClientWindow.h"
#include "ContactList.h"
#include "MiniCardHover.h"
#include "common/Signal.h"

// The client's first window: the own user, the plug-in's items, the contacts and the main menu.
class CMainPanel : public CClientWindow
{
public:
    static constexpr LPCWSTR kLayout = L"platformxtml:MainPanel.xml|MainPanel";

    explicit CMainPanel(CWindowManager& windows) : CClientWindow(windows), m_hover(windows) {}

    STDMETHODIMP OnDestroy() override;
    void OnLoaded() override;
    void OnUserChanged(DWORD dwUin) override;

private:
    void ShowOwnUser();
    void UpdateEntry();
    void UpdateSafeArea();
    void TakePlace();

    CMiniCardHover m_hover;
    CContactList* m_pContacts = nullptr;
    Connection m_itemsChanged;
};
