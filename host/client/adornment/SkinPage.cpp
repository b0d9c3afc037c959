#include "SkinPage.h"

#include "Tiles.h"
#include "common/Answer.h"
#include "common/Extensions.h"
#include "common/Texts.h"
#include "hublink/Session.h"
#include "hv/CheckButton.h"
#include "hv/Frame.h"

#include <hublink/Contact.h>
#include <plugin/Listeners.h>
#include <zarura/ZARura.h>

#include <commdlg.h>

namespace
{
constexpr std::pair<LPCWSTR, DWORD> kColors[] = {
    {L"Skin_Rose", 0xFFF5C8E2}, {L"Skin_Peach", 0xFF12E6DC}, {L"Skin_Lemon", 0xFF22DCD2}, {L"Skin_Sage", 0xFF5878D4},
    {L"Skin_Aqua", 0xFF7EA0D4}, {L"Skin_Sky", 0xFF94DCDC},   {L"Skin_Lilac", 0xFFBAB4E2}, {L"Skin_Stone", 0xFF9E28DA},
};

constexpr int kOpacities[] = {100, 75, 50, 25};

// Each box is ticked while its flag is clear.
constexpr std::pair<LPCWSTR, BYTE> kSwitches[] = {
    {L"ShowFriendAdornments", kMaskHideFriendAdornments},
    {L"AdornmentSetsSkin", kMaskAdornmentApartFromSkin},
    {L"SkinRoaming", kMaskNoSkinRoaming},
};
} // namespace

void CSkinPage::OnLoaded()
{
    AddSkin(L"PictureSkins", L"SkinTile", HostText(L"Skin_Plain"), {});
    for (const LPCWSTR pszId : kInstalledSkins)
        AddSkin(L"PictureSkins", L"SkinTile", HostText(CZKStringW(L"Skin_") + pszId), Skin::Installed(pszId));
    AddCustomSkin();
    for (const auto& [pszTextKey, dwColor] : kColors)
        AddSkin(L"ColorSkins", L"ColorTile", HostText(pszTextKey), Skin::Color(dwColor));
    AddOpacities();

    for (const auto& [pszName, cFlag] : kSwitches)
    {
        FindAs<CCheckButton>(pszName)->SetCheck(!IsOwnChoiceSet(cFlag));
        Find(pszName)->On(HVE_CHECK_CHANGED, [this] { FireEvent(kSettingPageChanged, nullptr); });
    }

    Find(L"BrowseSkin")->On(HVE_CLICKED, [this] { BrowseForPicture(); });
    Find(L"OpenAdornments")->SetVisible(!GetSinks<ISkinEvents>(&m_host).empty());
    Find(L"OpenAdornments")->On(HVE_CLICKED, [this] {
        RaiseEvent(&m_host, &ISkinEvents::OnOpenAdornSetting, nullptr);
    });
}

STDMETHODIMP CSkinPage::Apply(UINT_PTR, DWORD* pCount)
{
    RETURN_IF_FAILED(Answer(pCount, 0));
    const bool bWasApart = IsOwnChoiceSet(kMaskAdornmentApartFromSkin);
    RETURN_IF_FAILED(SaveSwitches());
    m_spSkins->SetOpacity(m_nOpacity);

    if (m_chosenSkin && !m_spSkins->Choose(*m_chosenSkin))
        return E_FAIL;
    if (!m_chosenSkin && bWasApart)
        RaiseEvent(&m_host, &ISkinEvents::OnRefreshSkinPicture, nullptr);
    m_chosenSkin.reset();

    RaiseEvent(&m_host, &IAdornChangeListener::OnAdornChangeEvt, ChangeEvtType_REFRESH_ALL, 0);
    return S_OK;
}

void CSkinPage::AddSkin(LPCWSTR pszRow, LPCWSTR pszLayoutId, LPCWSTR pszText, const Skin& skin)
{
    if (const auto tile =
            Tiles::Add(*Find(L"Skins"), *Find(pszRow), pszLayoutId, pszText, [=, this] { OnSkinChosen(skin); }))
    {
        Tiles::SetPicture(*tile, skin.CreateBackground());
        tile->SetSelected(skin.IsSameChoice(m_spSkins->Current()));
    }
}

void CSkinPage::AddCustomSkin()
{
    m_customTile = Tiles::Add(*Find(L"Skins"), *Find(L"PictureSkins"), L"SkinTile", HostText(L"Skin_Custom"),
                              [this] { OnSkinChosen(m_customSkin); });
    if (!m_customTile)
        return;

    const CComPtr<IHVBackground> spPicture = m_customSkin.CreateBackground();
    Tiles::SetPicture(*m_customTile, spPicture);
    m_customTile->SetVisible(spPicture != nullptr);
    m_customTile->SetSelected(m_spSkins->Current().nType == HostSkin_Custom);
}

void CSkinPage::AddOpacities()
{
    CHostElement& row = *Find(L"Opacities");
    for (const int nPercent : kOpacities)
    {
        const auto tile = Tiles::Add(row, row, L"TextTile", HostText(L"Skin_Percent", nPercent), [=, this] {
            m_nOpacity = nPercent;
            FireEvent(kSettingPageChanged, nullptr);
        });
        if (tile)
            tile->SetSelected(nPercent == m_nOpacity);
    }
}

void CSkinPage::OnSkinChosen(const Skin& skin)
{
    m_chosenSkin = skin;
    FireEvent(kSettingPageChanged, nullptr);
}

void CSkinPage::BrowseForPicture()
{
    wchar_t szFile[MAX_PATH] = L"";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.lpstrFilter = L"PNG, GIF\0*.png;*.gif\0";
    dialog.lpstrFile = szFile;
    dialog.nMaxFile = std::size(szFile);
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    GetWindowHandle(&dialog.hwndOwner);

    // The dialog runs the message loop, in which the settings may be closed.
    const CElementRef self(this);
    if (!GetOpenFileNameW(&dialog) || !IsAlive() || !m_customTile)
        return;

    Skin skin = m_customSkin;
    skin.strPicture = szFile;
    const CComPtr<IHVBackground> spPicture = skin.CreateBackground();
    if (!spPicture)
    {
        Util::Misc::MessageBoxExW(Frame()->Outer(), HostText(L"Skin_NoPicture"), HostText(L"Skin_Title"),
                                  MB_ICONWARNING);
        return;
    }

    m_customSkin = skin;
    m_customTile->SetVisible(TRUE);
    Tiles::SetPicture(*m_customTile, spPicture);
    Tiles::Select(*Find(L"Skins"), m_customTile);
    OnSkinChosen(skin);
}

HRESULT CSkinPage::SaveSwitches()
{
    std::vector<BYTE> vecSet;
    std::vector<BYTE> vecClear;
    for (const auto& [pszName, cFlag] : kSwitches)
        (FindAs<CCheckButton>(pszName)->IsChecked() ? vecClear : vecSet).push_back(cFlag);
    return Session::ChangeMaskFlags(kMaskGroupVip, vecSet, vecClear) ? S_OK : E_FAIL;
}
