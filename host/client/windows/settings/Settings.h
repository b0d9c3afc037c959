#pragma once

#include "hv/HostElement.h"

constexpr LPCWSTR kGeneralSettingsPage = L"strPageGeneral";

// A page of the settings dialog, made when its tab is first selected. One that answers IHostSettingPage is applied
// once it has fired kSettingPageChanged; any other has to act on its own.
struct SettingPage
{
    CZKStringW strName; // for IHostPageService, and of its tab
    CZKStringW strText;
    CZKStringW strIcon;
    std::function<CElementRef(CHostElement& site)> create;
};

// A check box on the general page. It is saved only when it has been changed.
struct SettingSwitch
{
    CZKStringW strName;
    CZKStringW strText;
    std::function<bool()> isOn;
    std::function<void(bool bOn)> save;
};

// What the parts of the client add to the dialog.
struct Settings
{
    std::vector<SettingPage> vecPages;
    std::vector<SettingSwitch> vecSwitches;
};
