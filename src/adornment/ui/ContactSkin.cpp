#include "ContactSkin.h"

#include "AdornAccess.h"
#include "AdornPictures.h"

#include <basekit/Convert.h>
#include <hublink/Contact.h>

namespace
{
constexpr DWORD kOpaque = 0xFF000000;
}

HRESULT CContactSkin::Load(DWORD dwUin)
{
    if (dwUin == Util::Contact::GetSelfUin())
        return S_OK;

    const CComPtr<IAdornData> spRecord = FindAdornRecord(dwUin);
    const AdornState state = ReadAdornState(spRecord);
    if (state.IsSkin() && state.IsCurrent())
        m_dwKind = state.dwSkinKind;
    if (!IsClientSkin(m_dwKind))
        return S_OK;

    CZKStringW strId;
    if (FAILED(spRecord->GetFileId(AdornType_CustomSkin, strId.Receive())))
        return E_FAIL;

    CComPtr<ISkinService> spSkins;
    if (m_dwKind == SkinKind_Color)
        StrToDWord(strId, m_dwColor);
    else if (GetSkinService(&spSkins))
        spSkins->GetSkinPicturePath(strId, m_strPicture.Receive());
    return S_OK;
}

CComPtr<IHVBackground> CContactSkin::CreateBackground() const
{
    if (m_dwKind == SkinKind_Installed)
        return AdornHelper::LoadFreshPicture(m_strPicture);

    CComPtr<HostColorElement> spColor;
    if (m_dwKind == SkinKind_Color && CreateColorElement(&spColor))
        spColor->SetColor(AHSLtoARGB(m_dwColor | kOpaque));
    return spColor;
}
