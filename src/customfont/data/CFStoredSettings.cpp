#include "CFStoredSettings.h"

#include "FontLog.h"
#include "StoredCharFormat.h"

#include <basekit/Convert.h>

namespace
{
struct SettingName
{
    LPCWSTR pszTopNode;
    LPCWSTR pszNode;
};

constexpr SettingName kListStamp{L"RegCustomFont", L"RecommendList"};
constexpr SettingName kSwitch{L"RegCustomFont", L"IsCFFont"};
constexpr SettingName kRecentFonts{L"RegCustomFont", L"RecentUsed"};
constexpr SettingName kCharFormat{L"SysFontCharformat", L"strFontCharFormat"};

constexpr LPCWSTR kKeyTimeStamp = L"RecommendTimeStamp";
constexpr LPCWSTR kKeyHash = L"RecommendHash";
constexpr LPCWSTR kKeyUrl = L"RecommendUrl";
constexpr LPCWSTR kKeySwitch = L"IsCFFont";
constexpr LPCWSTR kKeyRecentFonts = L"RecentUsed";

struct Setting
{
    CComPtr<IConfigNode> spNode;
    bool bIsNew = false;
    HRESULT hrWithoutNode = S_OK;
};

Setting OpenSetting(const SettingName& name)
{
    CComPtr<IUserConfigStore> spStore;
    CComPtr<IConfigNode> spTopNode;
    if (!GetUserConfigStore(&spStore) || FAILED(spStore->OpenConfigNode(name.pszTopNode, 0, 0, &spTopNode)))
        return {};

    Setting setting{.hrWithoutNode = E_FAIL};
    if (FAILED(spTopNode->GetChildNode(name.pszNode, &setting.spNode)))
        setting.bIsNew = SUCCEEDED(spTopNode->CreateChildNode(name.pszNode, &setting.spNode));
    return setting;
}

void WriteListStamp(IConfigNode* pNode, DWORD dwTimeStamp, LPCWSTR pszUrl, LPCWSTR pszHash)
{
    pNode->SetDWord(kKeyTimeStamp, dwTimeStamp);
    pNode->SetStr(kKeyHash, pszHash);
    pNode->SetStr(kKeyUrl, pszUrl);
}
} // namespace

STDMETHODIMP CZKCFStoredSettings::SetCFCharFormatToReg(const CHARFORMATW* pFormat, DWORD dwFontID)
{
    if (!pFormat)
        return E_FAIL;
    if (dwFontID == 0)
    {
        FONT_LOG(L"SetCFCharFormatToReg----FontID == 0---return!");
        return E_FAIL;
    }

    if (const Setting setting = OpenSetting(kCharFormat); setting.spNode)
        SerializeCharFormat(*pFormat, *setting.spNode, dwFontID);
    return S_OK;
}

STDMETHODIMP CZKCFStoredSettings::GetCFCharFormatFromReg(CHARFORMATW* pFormat, DWORD* pdwFontID)
{
    const Setting setting = OpenSetting(kCharFormat);
    if (!setting.spNode)
        return setting.hrWithoutNode;
    return setting.bIsNew ? E_FAIL : ParseCharFormat(*setting.spNode, pFormat, pdwFontID);
}

STDMETHODIMP CZKCFStoredSettings::SetRecommendListInfo(DWORD dwTimeStamp, const CZKStringW& strUrl,
                                                       const CZKStringW& strHash)
{
    const Setting setting = OpenSetting(kListStamp);
    if (!setting.spNode)
        return setting.hrWithoutNode;

    WriteListStamp(setting.spNode, dwTimeStamp, strUrl, strHash);
    return S_OK;
}

STDMETHODIMP CZKCFStoredSettings::GetRecommendListInfo(DWORD* pdwTimeStamp, CZKStringW* pstrUrl, CZKStringW* pstrHash)
{
    if (!pdwTimeStamp || !pstrUrl || !pstrHash)
        return E_POINTER;

    const Setting setting = OpenSetting(kListStamp);
    if (!setting.spNode)
        return setting.hrWithoutNode;
    if (setting.bIsNew)
    {
        WriteListStamp(setting.spNode, 0, L"", L"");
        return E_FAIL;
    }

    setting.spNode->GetDWord(kKeyTimeStamp, pdwTimeStamp);
    *pstrHash = ReadStr(setting.spNode, kKeyHash);
    *pstrUrl = ReadStr(setting.spNode, kKeyUrl);
    return S_OK;
}

STDMETHODIMP CZKCFStoredSettings::LoadRecentUsed(std::vector<DWORD>* pvecFontIDs)
{
    if (!pvecFontIDs)
        return E_POINTER;

    const Setting setting = OpenSetting(kRecentFonts);
    if (!setting.spNode)
        return setting.hrWithoutNode;
    if (setting.bIsNew)
        setting.spNode->SetStr(kKeyRecentFonts, L"");

    // "12_34_56_"
    const CZKStringW strStored = ReadStr(setting.spNode, kKeyRecentFonts);
    const std::wstring_view text = strStored.View();
    for (size_t nStart = 0, nEnd = text.find(L'_'); nEnd != text.npos;
         nStart = nEnd + 1, nEnd = text.find(L'_', nStart))
    {
        if (DWORD dwFontID = 0; StrToDWord(CZKStringW(text.substr(nStart, nEnd - nStart)), dwFontID) && dwFontID != 0)
            pvecFontIDs->push_back(dwFontID);
    }
    return S_OK;
}

STDMETHODIMP CZKCFStoredSettings::SetIsCFFont(BOOL bOn)
{
    const Setting setting = OpenSetting(kSwitch);
    if (!setting.spNode)
        return setting.hrWithoutNode;

    setting.spNode->SetBool(kKeySwitch, bOn);
    return S_OK;
}

STDMETHODIMP CZKCFStoredSettings::GetIsCFFont(BOOL* pbOn)
{
    if (!pbOn)
        return E_POINTER;

    const Setting setting = OpenSetting(kSwitch);
    if (!setting.spNode)
        return setting.hrWithoutNode;
    if (setting.bIsNew)
        setting.spNode->SetBool(kKeySwitch, FALSE);

    *pbOn = ReadBool(setting.spNode, kKeySwitch);
    return S_OK;
}
