/*
 * Carries the user's own skin between the client and the adornment service. When the host applies
 * a skin, its kind and file go into the user's own adornment record; uploads and time stamps go on
 * to the service, followed by whether friends may see the skin. In the other direction, a refresh
 * request applies the adornment to the client's skin if the two are synchronised.
 */
#include "AdornExt.h"

#include "AdornAccess.h"
#include "AdornHelper.h"
#include "Logging.h"
#include "OwnSkin.h"
#include "OwnUser.h"

#include <optional>

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

namespace
{
// Host types without a counterpart become SkinKind_None, which OnApplySkin takes as a sign to
// leave the record alone.
SkinKind ToSkinKind(int nHostSkinType)
{
    switch (nHostSkinType)
    {
    case HostSkin_Installed:
        return SkinKind_Installed;
    case HostSkin_Color:
        return SkinKind_Color;
    case HostSkin_Custom:
        return SkinKind_Custom;
    default:
        return SkinKind_None;
    }
}

// Only members may show their skins. An answer of the host that is neither TRUE nor FALSE decides nothing.
std::optional<BOOL> MayFriendsSeeSkin()
{
    CComPtr<ISkinService> spSkins;
    // Starts as TRUE, so without a skin service the membership alone decides.
    BOOL bShow = TRUE;
    if (GetSkinService(&spSkins))
        spSkins->GetShowSkinToFriends(&bShow);

    const BOOL bMember = IsSelfMember();
    if (bMember == TRUE && bShow == TRUE)
        return TRUE;
    // One clear FALSE is enough, whatever the other value is. For instance, a membership of 2 with
    // bShow FALSE gives FALSE, but 2 with TRUE falls through to no answer.
    if (bMember == FALSE || bShow == FALSE)
        return FALSE;
    return std::nullopt;
}
} // namespace

HRESULT CAdornExt::OnApplySkin(IZKData* pData)
{
    const CComPtr<IAdornData> spOwn = pData ? GetOwnAdornRecord() : nullptr;
    if (!spOwn)
        return E_FAIL;

    const CZKStringW strSkinId = ReadStr(pData, L"strSkinID");
    const int nHostType = ReadInt(pData, L"SkinType", HostSkin_None);
    const SkinKind kind = ToSkinKind(nHostType);
    if (kind == SkinKind_None)
        return S_OK;

    spOwn->SetVersion(kVersionSkin);
    spOwn->SetHostSkinType(nHostType);
    spOwn->SetSkinType(kind);
    // A colour has no skin file, so the file id already in the record stays as it was.
    if (kind != SkinKind_Color)
        spOwn->SetFileId(AdornType_CustomSkin, strSkinId.GetBSTR());
    // Only a custom skin needs installing. The record has been changed by then, and a failed
    // install doesn't undo that.
    return kind == SkinKind_Custom ? InstallCustomSkin(strSkinId) : S_OK;
}

HRESULT CAdornExt::OnSkinTimeStamp(IZKData* pData)
{
    if (!pData)
        return S_OK;

    const CComPtr<IAdornData> spOwn = GetOwnAdornRecord();
    if (!spOwn)
        return E_FAIL;

    // Equal stamps keep the service from fetching back what the client has just sent.
    const DWORD dwStamp = ReadDWord(pData, L"dwTimeStamp");
    spOwn->SetServerTS(dwStamp);
    spOwn->SetLocalTS(dwStamp);
    // This tests whether there is an answer, not what it is: FALSE is sent as well, and only an
    // undecided case sends nothing.
    if (const std::optional<BOOL> bShow = MayFriendsSeeSkin())
        SendSkinVisibility(*bShow);
    return S_OK;
}

HRESULT CAdornExt::OnUploadSkinInfo(IZKData* pData)
{
    if (!pData)
        return S_OK;

    const auto spService = FindAdornService();
    if (!spService)
        return E_FAIL;

    const DWORD dwUpload = ReadDWord(pData, L"dwUploadType");
    // A skin upload sends the skin first and then its visibility, worked out here. A visibility
    // upload passes on the host's data as it came, and other types are ignored with S_OK.
    if (dwUpload == kUploadSkin)
    {
        spService->SendSkin2Svr(pData);
        if (const std::optional<BOOL> bShow = MayFriendsSeeSkin())
        {
            LOG_FLOW(kTagNewSkin, *bShow ? L"CAdornExt::OnUploadSkinInfo---CS0x6---置位TRUE，好友可见"
                                         : L"CAdornExt::OnUploadSkinInfo---CS0x6---置位FALSE，好友不可见");
            SendSkinVisibility(*bShow);
        }
    }
    else if (dwUpload == kUploadVisibility)
    {
        spService->SendSkinShow2Svr(pData);
    }
    return S_OK;
}

HRESULT CAdornExt::OnOpenAdornSetting(IZKData*)
{
    return OpenAdornSettingPage();
}

HRESULT CAdornExt::OnRefreshSkinPicture(IZKData*)
{
    // The user's own record decides which picture is applied: the custom skin if the record holds
    // a skin, otherwise the adornment's skin picture.
    if (IsSyncAdornToSkin())
        ApplyAdornToSkin(ReadAdornState(FindAdornRecord(GetSelfUin())).IsSkin() ? AdornType_CustomSkin
                                                                                : AdornType_Skin);
    return S_OK;
}
