#include "WindowManager.h"

#include "HistoryWindow.h"
#include "InfoCard.h"
#include "MainPanel.h"
#include "elements/UserView.h"
#include "hublink/Directory.h"
#include "hv/Layouts.h"
#include "settings/SettingsDialog.h"

#include <hublink/Contact.h>

namespace
{
CComPtr<CInfoCard> FindCard(DWORD dwUin)
{
    for (const CComPtr<CInfoCard>& spCard : OpenWindowsOf<CInfoCard>())
    {
        if (spCard->CardUin() == dwUin)
            return spCard;
    }
    return nullptr;
}

void Present(CFrame& frame)
{
    if (!frame.IsShown())
        frame.CenterWindow();
    frame.SetVisible(TRUE);
    frame.BringToFront();
}
} // namespace

template <class T, class... Args>
CComPtr<T> CWindowManager::Create(Args&&... args)
{
    return m_bClosed ? nullptr : HV::Load<T>(T::kLayout, nullptr, *this, std::forward<Args>(args)...);
}

void CWindowManager::ShowMainPanel()
{
    if (const CComPtr<CMainPanel> spPanel = IsMainPanelOpen() ? nullptr : Create<CMainPanel>())
        spPanel->SetVisible(TRUE);
}

void CWindowManager::ShowHistory()
{
    const auto vecOpen = OpenWindowsOf<CHistoryWindow>();
    if (const CComPtr<CHistoryWindow> spWindow = vecOpen.empty() ? Create<CHistoryWindow>() : vecOpen.front())
    {
        spWindow->ListMessages();
        Present(*spWindow);
    }
}

bool CWindowManager::IsMainPanelOpen() const
{
    return !OpenWindowsOf<CMainPanel>().empty();
}

void CWindowManager::OnUserChanged(DWORD dwUin)
{
    for (CClientWindow* pWindow : OpenWindowsOf<CClientWindow>())
    {
        if (pWindow->IsAlive())
            pWindow->OnUserChanged(dwUin);
    }
}

void CWindowManager::CloseAll()
{
    m_bClosed = true;
    for (CClientWindow* pWindow : OpenWindowsOf<CClientWindow>())
        pWindow->Close(IDCANCEL);
    m_settings = {};
}

// The dialog has one list of pages, so their kinds mean nothing to it.
STDMETHODIMP CWindowManager::OpenPage(LPCWSTR, LPCWSTR pszPage)
{
    const auto vecOpen = OpenWindowsOf<CSettingsDialog>();
    const CComPtr<CSettingsDialog> spDialog = vecOpen.empty() ? Create<CSettingsDialog>(m_settings) : vecOpen.front();
    if (!spDialog)
        return E_FAIL;

    const bool bFound = spDialog->SelectPage(pszPage);
    if (!bFound)
        spDialog->SelectPage(kGeneralSettingsPage);
    Present(*spDialog);
    return bFound ? S_OK : S_FALSE;
}

STDMETHODIMP CWindowManager::OpenSettingsPage(LPCWSTR pszKind, LPCWSTR pszPage)
{
    return OpenPage(pszKind, pszPage);
}

STDMETHODIMP CWindowManager::GetProfileWindow(DWORD dwUin, IHVElement** ppWindow)
{
    const CComPtr<CInfoCard> spCard = FindCard(dwUin);
    return spCard ? CComPtr(spCard->Outer()).CopyTo(ppWindow) : E_FAIL;
}

STDMETHODIMP CWindowManager::OpenProfileWindow(DWORD dwUin, DWORD, IZKData* pOptions, HWND)
{
    if (!Directory::Find(ResolveUin(dwUin)))
        return E_INVALIDARG;

    const DWORD dwCardUin = dwUin == Util::Contact::GetSelfUin() ? kOwnCardUin : dwUin;
    CComPtr<CInfoCard> spCard = FindCard(dwCardUin);
    if (!spCard)
        spCard = Create<CInfoCard>(dwCardUin);
    if (!spCard)
        return E_FAIL;

    spCard->SelectPage(ReadStr(pOptions, L"strDefaultRichInfoPage"));
    Present(*spCard);
    return S_OK;
}
