#include "GeneralPage.h"

#include "client/windows/WindowManager.h"
#include "client/windows/elements/UserView.h"
#include "common/Answer.h"

#include <hublink/Contact.h>

void CGeneralPage::ShowAccount()
{
    const DWORD dwUin = Util::Contact::GetSelfUin();
    CHostElement& site = *Find(L"VipFlagSite");
    site.DestroyChildren();
    ShowUser(*this, dwUin);
    m_windows.Point(ConfigCenterVipFlagPoint).CreateItem(site, MakeItemData(L"dwUin", dwUin));
}

void CGeneralPage::OnLoaded()
{
    ShowAccount();
    AddPluginSwitch();

    Find(L"Preferences")->SetVisible(!m_vecSwitches.empty());
    for (const SettingSwitch& setting : m_vecSwitches)
    {
        CCheckButton& box = Find(L"Switches")->Add<CCheckButton>();
        box.SetName(setting.strName);
        box.SetText(setting.strText);
        box.SetAnchor(L"LEFT");
        box.SetCheck(setting.isOn());
        box.On(HVE_CHECK_CHANGED, [this] { FireEvent(kSettingPageChanged, nullptr); });
    }
}

STDMETHODIMP CGeneralPage::Apply(UINT_PTR, DWORD* pCount)
{
    for (const SettingSwitch& setting : m_vecSwitches)
    {
        const bool bOn = FindAs<CCheckButton>(setting.strName)->IsChecked();
        if (bOn != setting.isOn())
            setting.save(bOn);
    }
    return Answer(pCount, 0);
}

void CGeneralPage::AddPluginSwitch()
{
    const CItemPoint point = m_windows.Point(ConfigCenterCustomFontPoint);
    if (const CComPtr<IZKData> spItem = point.GetProperties())
    {
        m_vecSwitches.push_back({.strName = L"CustomFontSwitch",
                                 .strText = ReadStr(spItem, L"strText"),
                                 .isOn = [point] { return ReadBool(point.GetProperties(), L"bLastSetValue"); },
                                 .save = [point](bool bOn) { point.Save(MakeItemData(L"bSaveValue", bOn)); }});
    }
}
