#include "AdornConfigPage.h"

#include "AdornAccess.h"
#include "AdornHelper.h"
#include "Broadcast.h"
#include "Logging.h"
#include "MemberPrompt.h"
#include "OwnUser.h"
#include "Paths.h"
#include "VipPages.h"

#include <basekit/Convert.h>

namespace
{
constexpr DWORD kPageCatalogue = 639;
constexpr DWORD kPageVipDetails = 636;
constexpr DWORD kPageReasons = 637;
constexpr DWORD kPageOpenVip = 715;

constexpr MemberPromptLinks kMemberAdornmentLinks{{
    {kPageVipDetails, L"zhuangban_Limit_VipDetails", L"B0D71B02-24F1-49FA-9198-59743E6B3717"},
    {kPageReasons, L"zhuangban_Limit_openreasons", L"6DBB68A2-DB79-4D0E-8B20-C2FE6E9A59E5"},
    {kPageOpenVip, L"zhuangban_Limit_OpenVip", L"8AC22960-E790-4E9E-8F4D-A18E1B44246B"},
}};
constexpr MemberPromptLinks kShowSkinLinks{{{kPageVipDetails}, {kPageReasons}, {kPageOpenVip}}};

constexpr LPCWSTR kReportLevelPrompt = L"0x80018a0";
constexpr LPCWSTR kReportLevelMore = L"0x80018a1";
constexpr LPCWSTR kReportLevelAdornment = L"0x80018a2";
constexpr LPCWSTR kReportMemberAdornment = L"F9580025-6415-4044-8394-6168C0FC6845";
constexpr LPCWSTR kReportFollowsSkin = L"300FDD21-B586-4f93-8AE5-3D4F66DAB122";
constexpr LPCWSTR kReportShowSkinChecked = L"0x8001b98";
constexpr LPCWSTR kReportShowSkinRefused = L"0x8001b9c";

constexpr LPCWSTR kKeyOwnLevel = L"wLumoLevel";
constexpr LPCWSTR kKeyPromptCount = L"dwOpenVipCount";
constexpr DWORD kMaxMemberPrompts = 3;

// Choosing an id below this takes the adornment off.
constexpr DWORD kFirstAdornId = 100;

// sel_adornment_ex([need_level,] adorn_id, adorn_type, is_vip). A call lists its arguments from the last to the first.
constexpr LPCWSTR kSelectMethod = L"sel_adornment_ex";
constexpr DISPID kSelectDispId = 1;

enum SelectArgument
{
    Argument_IsVip,
    Argument_Type,
    Argument_Id,
    Argument_NeedLevel,
    Argument_Count,
};

// The script passes its numbers as texts. Anything else counts as 0; false for a text that is no number.
template <class Number>
bool ReadArgument(const VARIANT& argument, BOOL (*pfnParse)(LPCWSTR, Number&), Number& value)
{
    return argument.vt != VT_BSTR || (argument.bstrVal && pfnParse(argument.bstrVal, value));
}

BOOL IsChecked(IHVCheckButton* pButton)
{
    BOOL bChecked = FALSE;
    if (pButton)
        pButton->GetCheck(&bChecked);
    return bChecked;
}
} // namespace

CAdornConfigPage::CAdornConfigPage() : m_levelPrompt(L"LumoLevel_Prompt_Adorn", kReportLevelMore)
{
    m_resultSink->SetHandler<&IAdornChangeResultEvents::OnAdornChangeResult>(&CAdornConfigPage::OnAdornChangeResult);
    m_external->SetHandler<&IHVWebExternal::Invoke>(&CAdornConfigPage::OnExternalInvoke);
    m_external->SetHandler<&IHVWebExternal::GetIDsOfNames>(&CAdornConfigPage::OnExternalGetIDsOfNames);
}

STDMETHODIMP CAdornConfigPage::OnCreate(IHVElement* pParent, IZKData*)
{
    if (FAILED(LoadElementLayout(GetXtmlPath() + L"Adornment.xml|AdornConfigPage", pParent)) ||
        !GetChildElement(GetElementFrame(), L"adorn_ie", &m_spWebElement))
        return E_FAIL;

    m_spWebElement->Navigate(BuildPageUrl().GetBSTR());
    m_spWebElement->SetExternal(m_external);

    if (const auto spButton = FindShowSkinButton())
    {
        spButton->SetCheck(IsSelfMember() &&
                           Util::Contact::IsVASFlagValid(Util::Contact::GetSelfUin(), kVasFlagAdornment));
        m_listener.AddEventHandler(spButton, HVE_CHECK_CHANGED, &CAdornConfigPage::OnShowSkinToFriClick);
    }
    return S_OK;
}

STDMETHODIMP CAdornConfigPage::OnDestroy()
{
    m_listener.RemoveAllListeners();
    ClearHandlers(m_external, m_resultSink);
    m_spWebElement.Release();
    return CAdornElement::OnDestroy();
}

// It only informs: whether the user may have what they chose is for the server to say.
STDMETHODIMP CAdornConfigPage::Check()
{
    const WORD wOwnLevel = ReadWord(GetOwnInfo(), kKeyOwnLevel);
    const Demands demands = GetDemands(wOwnLevel);
    const bool bMember = IsSelfMember();

    if (demands.bHigherLevel && !bMember)
        PromptForLevel(demands, wOwnLevel);
    else if (demands.wLastLevel > 0)
        OnReport(kReportLevelAdornment);

    UpdateVisibility(demands);
    return demands.bMembership && !bMember ? PromptForMembership() : S_OK;
}

STDMETHODIMP CAdornConfigPage::Apply(UINT_PTR, DWORD* pCount)
{
    if (!pCount)
        return E_INVALIDARG;

    const HRESULT hr = ChangeSelfAdornment();
    *pCount = hr == S_OK ? 1 : 0;

    // A change that couldn't be sent must not look to the dialog like one that wasn't needed.
    if (FAILED(hr) && !m_mapSelAdorn.empty())
        OnAdornChangeResult(kAdornChangeFailed, nullptr);
    if (AdornHelper::IsSyncAdornToSkin())
        OnReport(kReportFollowsSkin);
    return S_OK;
}

// The ids tell the catalogue what the user has now.
CZKStringW CAdornConfigPage::BuildPageUrl()
{
    const CComPtr<IZKData> spInfo = GetOwnInfo();
    CZKStringW strUrl = MakeSignedUrl(L"Adornment_Url", {{L"WHERE", kPageCatalogue},
                                                         {L"VERSION", GetClientVersion()},
                                                         {L"LumoLEVEL", ReadWord(spInfo, kKeyOwnLevel)},
                                                         {L"VIPLEVEL", ReadWord(spInfo, L"wLumoVipLevel")}});
    const CComPtr<IAdornData> spOwn = GetOwnAdornRecord();
    if (!spOwn)
        return strUrl;

    CZKStringW strIds;
    DWORD dwCount = 0;
    for (const BYTE cType : {AdornType_Chat, AdornType_InfoCard, AdornType_MiniCard})
    {
        if (const CZKStringW strId = ReadFileId(spOwn, cType); !strId.IsEmpty())
        {
            strIds += CZKStringW::Format(L"&id%d=", cType) + Util::Encode::EncodeUrl(strId.View());
            ++dwCount;
        }
    }
    return strUrl + CZKStringW::Format(L"&count=%lu", dwCount) + strIds;
}

CComPtr<IHVCheckButton> CAdornConfigPage::FindShowSkinButton()
{
    return FindChildElementAs<IHVCheckButton>(GetElementFrame(), L"ShowSkinToFri_ckbtn");
}

CAdornConfigPage::Demands CAdornConfigPage::GetDemands(WORD wOwnLevel) const
{
    Demands demands;
    for (const auto& [cType, choice] : m_mapSelAdorn)
    {
        demands.bRemovesAdornment |= choice.dwAdornId < kFirstAdornId;
        demands.bMembership = choice.bIsVip;
        if (demands.bMembership)
            break;

        demands.wLastLevel = choice.wNeedLevel;
        demands.bHigherLevel = choice.wNeedLevel > wOwnLevel;
        if (demands.bHigherLevel)
            break;
    }
    return demands;
}

void CAdornConfigPage::PromptForLevel(const Demands& demands, WORD wOwnLevel)
{
    if (!m_levelPrompt.Create(wOwnLevel, demands.wLastLevel))
        return;

    m_levelPrompt.Show(AsElement());
    OnReport(kReportLevelPrompt);
    if (FindAdornService() && !demands.bRemovesAdornment)
        SendVisibility(demands, FALSE,
                       L"CAdornConfigPage::Check---非会员使用不符合等级的，好友不可以见，操作velmar数据置位FALSE");
}

void CAdornConfigPage::UpdateVisibility(const Demands& demands)
{
    if (IsSelfMember() && IsChecked(FindShowSkinButton()))
        SendVisibility(demands, TRUE, L"CAdornConfigPage::Check---会员使用装扮，则好友可见，操作velmar数据置位TRUE");
    else if (IsSelfMember())
        SendVisibility(demands, FALSE, L"CAdornConfigPage::Check---会员用户取消好友可见，操作velmar数据置位FALSE");
    else if (!demands.bHigherLevel && (!demands.bMembership || demands.wLastLevel > 0))
        SendVisibility(demands, TRUE,
                       L"CAdornConfigPage::Check---"
                       L"非会员使用了免费装扮或是非会员用的符合等级装扮，则好友可见，操作velmar数据置位TRUE");
}

void CAdornConfigPage::SendVisibility(const Demands& demands, BOOL bShow, LPCWSTR pszReason)
{
    LogWriteText(LOG_HERE, kLogLevelFlow, kTagNewSkin, pszReason);
    if (!demands.bRemovesAdornment)
        SendSkinVisibility(bShow);
}

HRESULT CAdornConfigPage::PromptForMembership()
{
    OnReport(kReportMemberAdornment);
    const auto spBox = CreateMemberPrompt(GetElementFrame(), L"ClickVipAdornment_NoVip", kMemberAdornmentLinks);
    if (!spBox)
        return S_FALSE;

    CComPtr<ISkinService> spSkins;
    if (!GetSkinService(&spSkins))
        return S_OK;

    DWORD dwShown = 0;
    spSkins->GetDWordValue(kKeyPromptCount, &dwShown);
    if (dwShown < kMaxMemberPrompts)
    {
        DWORD dwResult = 0;
        spBox->Show(AsElement(), &dwResult, 0);
        spSkins->SetDWordValue(kKeyPromptCount, dwShown + 1);
    }
    return S_OK;
}

// S_OK when a request went out.
HRESULT CAdornConfigPage::ChangeSelfAdornment()
{
    const CComPtr<IZKArray> spItems = Util::Data::CreateZKArray();
    const auto spService = FindAdornService();
    if (!spItems || !spService)
        return E_FAIL;

    for (const auto& [cType, choice] : m_mapSelAdorn)
    {
        const CComPtr<IZKData> spItem = Util::Data::CreateZKData();
        if (!spItem)
            return E_FAIL;

        spItem->SetDWord(kKeyAdornId, choice.dwAdornId);
        spItem->SetByte(kKeyAdornType, cType);
        RETURN_IF_FAILED(spItems->AddData(spItem));
    }

    const HRESULT hr = spService->ChangeAdornment(spItems, m_resultSink);
    if (hr == S_OK)
        LOG_FLOW(kTagAdornment, L"Change self adornment, send cs request");
    else if (hr == S_FALSE)
        LOG_FLOW(kTagAdornment, L"Change self adornment, need not network operation");
    return hr;
}

HRESULT CAdornConfigPage::OnExternalGetIDsOfNames(REFIID, LPOLESTR* ppszNames, UINT nNames, LCID, DISPID* pIds)
{
    if (nNames != 0 && (!ppszNames || !pIds))
        return E_INVALIDARG;

    for (UINT i = 0; i < nNames; ++i)
    {
        if (lstrcmpiW(ppszNames[i], kSelectMethod) != 0)
            return DISP_E_UNKNOWNNAME;
        pIds[i] = kSelectDispId;
    }
    return S_OK;
}

// The script isn't told when its call was of no use.
HRESULT CAdornConfigPage::OnExternalInvoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* pParams, VARIANT*, EXCEPINFO*,
                                           UINT*)
{
    if (id != kSelectDispId)
        return E_NOTIMPL;

    OnSelAdornmentEx(pParams);
    return S_OK;
}

HRESULT CAdornConfigPage::OnSelAdornmentEx(const DISPPARAMS* pParams)
{
    if (!pParams || !pParams->rgvarg || pParams->cArgs < Argument_NeedLevel || pParams->cArgs > Argument_Count)
        return E_INVALIDARG;

    const VARIANT* pArguments = pParams->rgvarg;
    DWORD dwType = 0;
    DWORD dwId = 0;
    int nNeedLevel = 0;
    if (!ReadArgument(pArguments[Argument_Type], StrToDWord, dwType) ||
        !ReadArgument(pArguments[Argument_Id], StrToDWord, dwId) ||
        (pArguments[Argument_Id].vt == VT_BSTR && dwId == 0))
        return S_FALSE;
    if (pParams->cArgs == Argument_Count && !ReadArgument(pArguments[Argument_NeedLevel], StrToInt, nNeedLevel))
        return S_FALSE;

    const BYTE cType = LOBYTE(dwType);
    const BOOL bIsVip = pArguments[Argument_IsVip].vt == VT_BOOL && pArguments[Argument_IsVip].boolVal == VARIANT_TRUE;
    LOG_FLOW(kTagAdornment, L"User changed adornment, adorn_id:%lu, adorn_type:%lu, is_vip:%lu", dwId, cType, bIsVip);
    m_mapSelAdorn[cType] = {dwId, bIsVip, LOWORD(nNeedLevel)};
    FireEvent(kSettingPageChanged, nullptr);
    return S_OK;
}

HRESULT CAdornConfigPage::OnAdornChangeResult(long nResult, BSTR)
{
    if (nResult == kAdornChangeDone)
    {
        LOG_ERROR(kTagAdornment, L"Change adorn succeed !");
        FireEvent(kSettingPageApplied, nullptr);
        return S_OK;
    }

    LOG_FLOW(kTagAdornment, L"Change Adorn Failed, result %ld", nResult);
    if (const CComPtr<IZKData> spFailure = Util::Data::CreateZKData())
    {
        spFailure->SetInt(L"nResult", kAdornChangeFailed);
        spFailure->SetStr(L"bsErrorMsg", LoadPluginString(L"ChangeAdornFailed"));
        FireEvent(kSettingPageApplied, spFailure);
    }
    return S_OK;
}

void CAdornConfigPage::OnShowSkinToFriClick(IZKData*)
{
    const auto spButton = FindShowSkinButton();
    if (!spButton)
        return;

    const BOOL bChecked = IsChecked(spButton);
    if (bChecked)
        OnReport(kReportShowSkinChecked);

    if (!bChecked || IsSelfMember())
    {
        FireEvent(kSettingPageChanged, nullptr);
    }
    else if (const auto spBox = CreateMemberPrompt(GetElementFrame(), L"SkinShowToFri_NoVip", kShowSkinLinks))
    {
        DWORD dwResult = 0;
        spBox->Show(AsElement(), &dwResult, 0);
        spButton->SetCheck(FALSE);
        OnReport(kReportShowSkinRefused);
    }
}
