#pragma once

#include "Settings.h"
#include "hv/CheckButton.h"
#include "hv/Panel.h"

#include <plugin/ItemPoints.h>

class CWindowManager;

// The first page of the settings: who is logged in, and the switches of the client and of the plug-in.
class CGeneralPage : public CPanel, public CNoAutomation<IHostSettingPage>
{
public:
    using Interfaces = ElementInterfaces<IHVStandardElement, IHostSettingPage>;

    static constexpr LPCWSTR kLayout = L"platformxtml:Settings.xml|GeneralPage";

    CGeneralPage(CWindowManager& windows, std::vector<SettingSwitch> vecSwitches)
        : m_windows(windows), m_vecSwitches(std::move(vecSwitches))
    {
    }

    void ShowAccount();

    void OnLoaded() override;

    // IHostSettingPage
    STDMETHODIMP Check() override { return S_OK; }
    STDMETHODIMP Apply(UINT_PTR nReserved, DWORD* pCount) override;
    STDMETHODIMP Notify(UINT_PTR) override { return S_OK; }

private:
    void AddPluginSwitch();

    CWindowManager& m_windows;
    std::vector<SettingSwitch> m_vecSwitches;
};
