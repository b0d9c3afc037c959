#pragma once

#include "SkinService.h"
#include "hv/Panel.h"

#include <plugin/ItemPoints.h>

// The settings page on which the user picks a skin and says how adornments are to be shown.
class CSkinPage : public CPanel, public CNoAutomation<IHostSettingPage>
{
public:
    using Interfaces = ElementInterfaces<IHVStandardElement, IHostSettingPage>;

    static constexpr LPCWSTR kName = L"strPageSkin";
    static constexpr LPCWSTR kLayout = L"platformxtml:Skins.xml|SkinPage";

    CSkinPage(IPluginHost& host, ObjectPtr<CSkinService> spSkins) : m_host(host), m_spSkins(std::move(spSkins)) {}

    void OnLoaded() override;

    // IHostSettingPage
    STDMETHODIMP Check() override { return S_OK; }
    STDMETHODIMP Apply(UINT_PTR, DWORD* pCount) override;
    STDMETHODIMP Notify(UINT_PTR) override { return S_OK; }

private:
    void AddSkin(LPCWSTR pszRow, LPCWSTR pszLayoutId, LPCWSTR pszText, const Skin& skin);
    void AddCustomSkin();
    void AddOpacities();
    void OnSkinChosen(const Skin& skin);
    void BrowseForPicture();
    HRESULT SaveSwitches();

    IPluginHost& m_host;
    const ObjectPtr<CSkinService> m_spSkins;
    std::optional<Skin> m_chosenSkin; // until it is applied
    Skin m_customSkin = Skin::Custom();
    CElementRef m_customTile;
    int m_nOpacity = m_spSkins->GetOpacity();
};
