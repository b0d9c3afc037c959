#include "OwnSkin.h"

#include "AdornAccess.h"
#include "AdornHelper.h"
#include "Logging.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>
#include <hublink/Contact.h>

namespace AdornHelper
{
HRESULT ApplyAdornToSkin(BYTE cType)
{
    const DWORD dwSelf = Util::Contact::GetSelfUin();
    const auto spService = FindAdornService();
    CZKStringW strPicture;
    BOOL bHasGrid = FALSE;
    RECT rcGrid{};
    if (!spService || FAILED(spService->GetAdornment(dwSelf, cType, strPicture.Receive(), &bHasGrid, &rcGrid)) ||
        strPicture.IsEmpty())
        return E_FAIL;

    CComPtr<ISkinSettingService> spSettings;
    CComPtr<ISkinService> spSkins;
    if (!GetSkinSettingService(&spSettings) || !GetSkinService(&spSkins))
        return E_FAIL;

    // Only a version that has been read makes the picture an adornment's.
    DWORD dwVersion = 0;
    if (const CComPtr<IAdornData> spOwn = FindAdornRecord(dwSelf))
        spOwn->GetVersion(&dwVersion);
    DWORD dwMainColor = 0;
    spSettings->SetBackgroundPicture(FS::ConvertToPureFile(strPicture), &dwMainColor,
                                     dwVersion == kVersionPictures ? kSkinPictureStretched : kSkinPictureCropped);
    if (dwVersion == kVersionSkin && cType == AdornType_CustomSkin)
        spSkins->FinishSkinChange(0);
    return S_OK;
}

HRESULT ResetSkinBackground()
{
    CComPtr<ISkinSettingService> spSettings;
    if (!GetSkinSettingService(&spSettings) || FAILED(spSettings->SetSkin(HostSkin_None, 0)))
        return E_FAIL;
    return spSettings->ApplySkin();
}

BOOL GetSkinRoaming()
{
    CComPtr<ISkinService> spSkins;
    BOOL bRoaming = FALSE;
    if (GetSkinService(&spSkins))
        spSkins->GetSkinRoaming(&bRoaming);
    return bRoaming;
}

void RoamInstalledSkin(const CZKStringW& strSkinId)
{
    CComPtr<ISkinService> spSkins;
    int nType = HostSkin_None;
    CZKStringW strCurrentId;
    if (!GetSkinService(&spSkins) || FAILED(spSkins->GetCurrentSkin(&nType, strCurrentId.Receive())))
        return;
    if (strCurrentId == strSkinId)
        return LOG_FLOW(kTagNewSkin, L" CAdornLogicMgr::OnURLCallback---当前的皮肤ID和拉回来的相同---直接return!");

    spSkins->SetSkin(HostSkin_Installed, strSkinId);
    spSkins->FinishSkinChange(0);
}

void RoamColorSkin(const CZKStringW& strColor)
{
    CComPtr<ISkinService> spSkins;
    if (!GetSkinService(&spSkins))
        return;

    DWORD dwColor = 0;
    DWORD dwCurrentColor = 0;
    StrToDWord(strColor, dwColor);
    spSkins->GetSkinColor(&dwCurrentColor);
    if (dwCurrentColor == dwColor)
        return LOG_FLOW(kTagNewSkin, L" CAdornLogicMgr::OnURLCallback---当前的纯色皮肤和拉回来的相同---直接return!");

    spSkins->SetSkinColor(dwColor);
    spSkins->SetSkin(HostSkin_Color, nullptr);
    spSkins->FinishSkinChange(0);
}

HRESULT InstallCustomSkin(const CZKStringW& strSkinId)
{
    const CZKStringW strSkins = GetSkinMainFile(strSkinId, HostSkin_Custom);
    const CZKStringW strTarget = GetPackagePath(AdornType_Skin, strSkinId);
    if (strSkins.IsEmpty() || strTarget.IsEmpty())
        return E_FAIL;

    // The rename replaces the picture that an earlier copy left.
    const bool bInstalled =
        FS::CopyDirectory(FS::CombineQNC(GetOSRootPrefix(), strSkins + strSkinId + L"\\"), strTarget) &&
        FS::RenameFile(strTarget + L"main.png", strTarget + GetAdornPictureName(AdornType_Skin));
    return bInstalled ? S_OK : E_FAIL;
}
} // namespace AdornHelper
