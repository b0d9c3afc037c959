#include "SettingsDialog.h"

#include "GeneralPage.h"
#include "client/windows/WindowManager.h"
#include "common/Texts.h"
#include "hv/Image.h"
#include "hv/Layouts.h"

#include <hublink/Contact.h>

#include <algorithm>

namespace
{
constexpr LPCWSTR kAdornmentPage = L"{C949D0EE-0F03-4519-AFE8-D153AC5B9960}";
}

bool CSettingsDialog::SelectPage(const CZKStringW& strName)
{
    const auto itSelected =
        std::ranges::find_if(m_vecTabs, [&](const Tab& tab) { return strName.EqualsNoCase(tab.page.strName); });
    if (itSelected == m_vecTabs.end())
        return false;

    Part(L"SettingsError").SetText(L"");
    if (!itSelected->content)
        CreatePage(*itSelected);
    for (Tab& tab : m_vecTabs)
    {
        tab.button->SetSelected(&tab == &*itSelected);
        if (tab.site)
            tab.site->SetVisible(tab.button->IsSelected());
    }
    return true;
}

STDMETHODIMP CSettingsDialog::OnDestroy()
{
    m_subscriptions.Clear();
    m_bApplying = false;
    return CClientWindow::OnDestroy();
}

void CSettingsDialog::OnLoaded()
{
    CClientWindow::OnLoaded();
    AddTab({.strName = kGeneralSettingsPage,
            .strText = HostText(L"Settings_General"),
            .strIcon = L"platformres:client\\settings.png",
            .create = [this](CHostElement& site) {
                return CElementRef(
                    HV::Load<CGeneralPage>(CGeneralPage::kLayout, &site, m_windows, m_settings.vecSwitches));
            }});
    for (const SettingPage& page : m_settings.vecPages)
        AddTab(page);
    AddPluginTab();

    Part(L"SettingsOk").On(HVE_CLICKED, [this] { Apply(true); });
    Part(L"SettingsApply").On(HVE_CLICKED, [this] { Apply(false); });
    Part(L"SettingsCancel").On(HVE_CLICKED, [this] { Close(IDCANCEL); });
    UpdateButtons();
}

void CSettingsDialog::OnUserChanged(DWORD dwUin)
{
    if (auto* pPage = FindAs<CGeneralPage>(L"GeneralPage"); pPage && dwUin == Util::Contact::GetSelfUin())
        pPage->ShowAccount();
}

void CSettingsDialog::AddTab(SettingPage page)
{
    const CElementRef button = HV::CreateFromLayout(L"platformxtml:Settings.xml|SettingsTab", &Part(L"SettingsTabs"));
    if (!button)
        return;

    button->SetName(page.strName);
    button->FindAs<CImage>(L"TabIcon")->SetImage(page.strIcon);
    button->Find(L"TabText")->SetText(page.strText);
    button->On(HVE_CLICKED, [this, strName = page.strName] { SelectPage(strName); });
    m_vecTabs.push_back({.page = std::move(page), .button = button});
}

void CSettingsDialog::AddPluginTab()
{
    const CItemPoint point = m_windows.Point(AdornSettingPagePoint);
    if (const CComPtr<IZKData> spItem = point.GetProperties())
    {
        AddTab({.strName = kAdornmentPage,
                .strText = ReadStr(spItem, L"text"),
                .strIcon = ReadStr(spItem, L"texture"),
                .create = [point](CHostElement& site) { return point.CreateItem(site); }});
    }
}

// The site is hidden at first, so that the page is told when it comes into sight.
void CSettingsDialog::CreatePage(Tab& tab)
{
    if (!tab.site)
        tab.site = HV::CreateFromLayout(L"platformxtml:Settings.xml|PageSite", &Part(L"SettingsPages"));
    tab.content = tab.site ? tab.page.create(*tab.site) : CElementRef();
    if (!tab.content)
    {
        Part(L"SettingsError").SetText(HostText(L"Settings_NoPage"));
        return;
    }

    m_subscriptions.Add(tab.content->Outer(), kSettingPageChanged, [this, &tab] {
        tab.bChanged = true;
        UpdateButtons();
    });
    m_subscriptions.Add(tab.content->Outer(), kSettingPageApplied,
                        [this, &tab](IZKData* pResult) { OnApplied(tab, pResult); });
}

void CSettingsDialog::Apply(bool bThenClose)
{
    m_bApplying = true;
    m_bThenClose = bThenClose;
    Part(L"SettingsError").SetText(L"");
    for (Tab& tab : m_vecTabs)
    {
        tab.nAwaited = 0;
        const CComQIPtr<IHostSettingPage> spPage(std::exchange(tab.bChanged, false) ? tab.content->Outer() : nullptr);
        if (!spPage)
            continue;

        DWORD dwResults = 0;
        if (FAILED(spPage->Check()) || FAILED(spPage->Apply(0, &dwResults)))
            OnApplied(tab, MakeItemData(L"nResult", E_FAIL));
        tab.nAwaited += static_cast<int>(dwResults);
    }
    Settle();
}

void CSettingsDialog::OnApplied(Tab& tab, IZKData* pResult)
{
    if (!m_bApplying)
        return;

    --tab.nAwaited;
    if (ReadInt(pResult, L"nResult") != 0)
    {
        const CZKStringW strError = ReadStr(pResult, L"bsErrorMsg");
        Part(L"SettingsError").SetText(strError.IsEmpty() ? HostText(L"Settings_NotSaved") : strError);
        tab.bChanged = true;
        m_bThenClose = false;
    }

    // Closing destroys the page, which is still in the middle of telling its result.
    Util::Misc::GetMainThreadLoop().PostTask(m_tasks.NewTask(&CSettingsDialog::Settle));
}

void CSettingsDialog::Settle()
{
    if (!m_bApplying)
        return;

    m_bApplying = std::ranges::any_of(m_vecTabs, [](const Tab& tab) { return tab.nAwaited > 0; });
    UpdateButtons();

    // A prompt that a page has opened would close with the dialog, unread.
    const auto isOwnPrompt = [this](CFrame* pFrame) {
        return pFrame->GetKind() == Kind::Dialog && GetWindow(pFrame->Window(), GW_OWNER) == Window();
    };
    if (!m_bApplying && m_bThenClose && std::ranges::none_of(OpenFrames(), isOwnPrompt))
        Close(IDOK);
}

void CSettingsDialog::UpdateButtons()
{
    Part(L"SettingsOk").SetDisabled(m_bApplying);
    Part(L"SettingsApply").SetDisabled(m_bApplying || std::ranges::none_of(m_vecTabs, &Tab::bChanged));
}
