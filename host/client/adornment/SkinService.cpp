#include "SkinService.h"

#include "basekit/HostLog.h"
#include "basekit/Store.h"
#include "chatkit/Chats.h"
#include "common/Answer.h"
#include "common/Extensions.h"
#include "common/Texts.h"
#include "common/UserFiles.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>
#include <hublink/Contact.h>
#include <hublink/Url.h>

namespace
{
constexpr LPCWSTR kKeyOpacity = L"nOpacity";
constexpr LPCWSTR kValuePrefix = L"Value.";
constexpr int kOpaquePercent = 100;

// The "cSkinType" of an upload.
constexpr BYTE kUploadNoSkin = 0;
constexpr BYTE kUploadColor = 1;
constexpr BYTE kUploadSkinId = 2;
} // namespace

bool IsOwnChoiceSet(BYTE cFlag)
{
    int nSet = 0;
    Util::Contact::IsMaskFlagValid(Util::Contact::GetSelfUin(), kMaskGroupVip, cFlag, nSet);
    return nSet != 0;
}

CSkinService::CSkinService(IPluginHost& host)
    : m_host(host), m_strPath(UserFilePath(Util::Contact::GetSelfUin(), L"Skin.dat")),
      m_spStored(Store::Load(m_strPath)), m_skin(Skin::Read(m_spStored))
{
    m_upload.SetUIInterface(this);
}

bool CSkinService::Choose(const Skin& skin)
{
    const Skin chosen = skin.nType == HostSkin_Custom ? Skin::Custom() : skin;
    if (chosen.strPicture != skin.strPicture && !FS::CopyFileW(skin.strPicture, chosen.strPicture))
        return false;

    m_skin = chosen;
    Announce();
    return SUCCEEDED(ApplySkin());
}

int CSkinService::GetOpacity() const
{
    return ReadInt(m_spStored, kKeyOpacity, kOpaquePercent);
}

void CSkinService::SetOpacity(int nPercent)
{
    m_spStored->SetInt(kKeyOpacity, nPercent);
    Save();
}

STDMETHODIMP CSkinService::GetSkinData(LPCWSTR pszSkinId, IZKData** ppData)
{
    CZKStringW strPicture;
    RETURN_IF_FAILED(GetSkinPicturePath(pszSkinId, strPicture.Receive()));

    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    CComPtr<IZKData> spBackground;
    RETURN_IF_FAILED(spData->AddChildData(L"arSkinBkgData", &spBackground));
    spBackground->SetStr(L"mainfile", strPicture);
    return spData.CopyTo(ppData);
}

STDMETHODIMP CSkinService::GetSkinPicturePath(LPCWSTR pszSkinId, BSTR* pbsPath)
{
    const Skin skin = Skin::Installed(pszSkinId);
    return skin.strPicture.IsEmpty() ? E_INVALIDARG : skin.strPicture.CopyTo(pbsPath);
}

STDMETHODIMP CSkinService::GetCurrentSkin(int* pnType, BSTR* pbsSkinId)
{
    RETURN_IF_FAILED(Answer(pnType, m_skin.nType));
    return m_skin.strId.CopyTo(pbsSkinId);
}

STDMETHODIMP CSkinService::SetSkin(int nType, LPCWSTR pszSkinId)
{
    if (nType == HostSkin_Color)
        m_skin = Skin::Color(m_dwNextColor);
    else if (const Skin skin = Skin::Installed(pszSkinId); nType == HostSkin_Installed && !skin.strPicture.IsEmpty())
        m_skin = skin;
    else
        return E_INVALIDARG;
    return S_OK;
}

STDMETHODIMP CSkinService::GetSkinColor(DWORD* pdwColor)
{
    return Answer(pdwColor, m_skin.dwColor);
}

STDMETHODIMP CSkinService::SetSkinColor(DWORD dwColor)
{
    m_dwNextColor = dwColor;
    return S_OK;
}

STDMETHODIMP CSkinService::GetSkinRoaming(BOOL* pbRoaming)
{
    return Answer(pbRoaming, !IsOwnChoiceSet(kMaskNoSkinRoaming));
}

// The server keeps this choice, as the flag that the user's friends see.
STDMETHODIMP CSkinService::GetShowSkinToFriends(BOOL* pbShow)
{
    return Answer(pbShow, Util::Contact::IsVASFlagValid(Util::Contact::GetSelfUin(), kVasFlagAdornment));
}

STDMETHODIMP CSkinService::GetDWordValue(const CZKStringW& strName, DWORD* pdwValue)
{
    return m_spStored->GetDWord(kValuePrefix + strName, pdwValue);
}

STDMETHODIMP CSkinService::SetDWordValue(const CZKStringW& strName, DWORD dwValue)
{
    m_spStored->SetDWord(kValuePrefix + strName, dwValue);
    return Save();
}

STDMETHODIMP CSkinService::IsBackgroundAlphaOn(BOOL* pbOn)
{
    return Answer(pbOn, GetOpacity() < kOpaquePercent);
}

STDMETHODIMP CSkinService::GetBackgroundAlpha(BYTE* pcAlpha)
{
    return Answer(pcAlpha, static_cast<BYTE>(MulDiv(GetOpacity(), MAXBYTE, kOpaquePercent)));
}

// A stretched picture comes with an adornment and takes the place of any skin; a cropped one is the custom skin's.
STDMETHODIMP CSkinService::SetBackgroundPicture(LPCWSTR pszFile, DWORD*, int nMode)
{
    if (!FS::IsFileExist(pszFile))
        return E_INVALIDARG;

    m_skin = nMode == kSkinPictureStretched ? Skin{.drawMode = ImageDraw_Stretch} : Skin::Custom();
    m_skin.strPicture = pszFile;
    return ApplySkin();
}

STDMETHODIMP CSkinService::SetSkin(int nType, DWORD)
{
    if (nType != HostSkin_None)
        return E_INVALIDARG;

    m_skin = {};
    return S_OK;
}

STDMETHODIMP CSkinService::ApplySkin()
{
    Chats::SetSkinBackground(m_skin.CreateBackground());
    m_skin.Write(m_spStored);
    return Save();
}

HRESULT CSkinService::Save() const
{
    return Store::Save(m_strPath, m_spStored) ? S_OK : E_FAIL;
}

// The plug-in sends a colour or an id to the server; a picture is the client's to send.
void CSkinService::Announce()
{
    const CComPtr<IZKData> spSkin = Util::Data::CreateZKData();
    spSkin->SetInt(L"SkinType", m_skin.nType);
    spSkin->SetStr(L"strSkinID", m_skin.strId);
    RaiseEvent(&m_host, &ISkinEvents::OnApplySkin, spSkin);
    if (m_skin.nType == HostSkin_Custom)
        return UploadPicture();

    m_upload.CancelDownload();
    spSkin->SetDWord(L"dwUploadType", kUploadSkin);
    spSkin->SetDWord(L"dwColor", m_skin.dwColor);
    spSkin->SetByte(L"cSkinType", m_skin.nType == HostSkin_Color       ? kUploadColor
                                  : m_skin.nType == HostSkin_Installed ? kUploadSkinId
                                                                       : kUploadNoSkin);
    RaiseEvent(&m_host, &ISkinEvents::OnUploadSkinInfo, spSkin);
}

void CSkinService::UploadPicture()
{
    CFmtString format;
    Util::URL::GetSignFmt(format);
    if (!m_upload.UploadFile(format.DoFormat(HostText(L"Skin_UploadUrl")), m_skin.strPicture))
        HostLog::Write(kLogLevelError, L"Skin", L"The custom skin can't be sent");
}

void CSkinService::OnDownloadComplete(CZKHttpDownload*, DWORD dwErrorCode)
{
    CZKStringW strStamp;
    DWORD dwStamp = 0;
    if (dwErrorCode != kHttpSucceeded || !m_upload.QueryInfo(L"X-Stamp", strStamp) || !StrToDWord(strStamp, dwStamp))
        return HostLog::Write(kLogLevelError, L"Skin", L"The server hasn't taken the custom skin: %lu", dwErrorCode);

    const CComPtr<IZKData> spStamp = Util::Data::CreateZKData();
    spStamp->SetDWord(L"dwTimeStamp", dwStamp);
    RaiseEvent(&m_host, &ISkinEvents::OnSkinTimeStamp, spStamp);
}
