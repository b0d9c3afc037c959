#include "MainPanel.h"

#include "Menus.h"
#include "WindowManager.h"
#include "elements/UserView.h"
#include "hv/Button.h"

#include <hublink/Contact.h>

namespace
{
// The kind of place that has room for a text beside the entry's icon.
constexpr DWORD kContainTypeWithTag = 2;
constexpr int kScreenMargin = 24;
} // namespace

STDMETHODIMP CMainPanel::OnDestroy()
{
    m_itemsChanged.reset();
    m_hover.Cancel();
    return CClientWindow::OnDestroy();
}

void CMainPanel::OnLoaded()
{
    CClientWindow::OnLoaded();
    m_pContacts = &Part(L"ContactSite").Add<CContactList>(m_windows, m_hover);
    m_pContacts->Reload();

    CHostElement& avatar = Part(L"OwnAvatar");
    m_hover.Watch(avatar, Util::Contact::GetSelfUin());
    avatar.On(HVE_CLICKED, [this] { m_windows.OpenProfileWindow(kOwnCardUin, 0, nullptr, nullptr); });
    Part(L"EntryButton").On(HVE_CLICKED, [this] { m_windows.Point(MainPanelEntryPoint).Click(); });
    Part(L"MainMenuButton").On(HVE_CLICKED, [this] {
        HV::ShowMenuBelow(Part(L"MainMenuButton"), Menus::BuildMain(m_windows, *this));
    });

    m_itemsChanged = m_windows.Host().onItemsChanged.Connect([this](REFGUID pointId) {
        if (pointId == MainPanelEntryPoint)
            UpdateEntry();
    });
    ShowOwnUser();
    TakePlace();
}

void CMainPanel::OnUserChanged(DWORD dwUin)
{
    if (dwUin == Util::Contact::GetSelfUin())
        ShowOwnUser();
    else
        m_pContacts->Reload();
}

void CMainPanel::ShowOwnUser()
{
    ShowUser(Part(L"OwnUser"), Util::Contact::GetSelfUin());
    UpdateEntry();
    UpdateSafeArea();
}

void CMainPanel::UpdateEntry()
{
    const CComPtr<IZKData> spEntry =
        m_windows.Point(MainPanelEntryPoint).GetProperties(MakeItemData(L"cContainType", kContainTypeWithTag));
    Part(L"Entry").SetVisible(spEntry != nullptr);
    if (!spEntry)
        return;

    CButton& button = *FindAs<CButton>(L"EntryButton");
    button.SetImage(ReadStr(spEntry, L"texture"));
    button.SetTooltip(ReadStr(spEntry, L"toolTip"));
    button.SetText(ReadStr(ReadData(spEntry, L"itemData"), L"strTagText"));
    Part(L"EntryRedPoint").SetVisible(ReadBool(spEntry, L"attachRedPoint"));
}

void CMainPanel::UpdateSafeArea()
{
    CHostElement& site = Part(L"SafeSpecialAreaSite");
    site.DestroyChildren();
    site.SetVisible(m_windows.Point(SafeSpecialAreaPoint).CreateItem(site) != nullptr);
}

// The place goes by the user's number, so that the panels of two clients on one desktop seldom cover each other.
void CMainPanel::TakePlace()
{
    RECT rcDesktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcDesktop, 0);

    const int nStep = Place().nWidth + kScreenMargin;
    const int nSlots = std::max(Width(rcDesktop) / nStep, 1);
    const int nSlot = static_cast<int>((Util::Contact::GetSelfUin() - 1) % nSlots);
    SetPosition(rcDesktop.left + kScreenMargin + nSlot * nStep, rcDesktop.top + 2 * kScreenMargin);
}
