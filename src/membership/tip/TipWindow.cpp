#include "TipWindow.h"

#include "Broadcast.h"
#include "Color.h"
#include "ElementHelpers.h"
#include "HostServices.h"
#include "Logging.h"
#include "OwnUser.h"
#include "Paths.h"

#include <basekit/Convert.h>

namespace
{
constexpr SIZE kWindowSize{246, 145};
constexpr POINT kTitleOffset{-1, -1};

constexpr RECT kHeadRect{0, 0, 60, 60};
constexpr int kHeadOpacity = 100;
constexpr int kHeadCornerRadius = 114;

// The bits of a block's "cFlag".
constexpr BYTE kFlagMarked = 0x20;
constexpr BYTE kFlagMuted = 0x40;

struct Emphasis
{
    ARGB color;
    LPCWSTR pszLinkStyle;
};

Emphasis GetEmphasis(BYTE cFlag)
{
    if (!(cFlag & kFlagMarked))
        return {ColorRefToARGB(0), L"LinkStatic"};
    if (cFlag & kFlagMuted)
        return {ColorRefToARGB(0x808080), L"GrayLinkStaticUnderLine"};
    return {ColorRefToARGB(0x2CEB), L"LinkStaticVipTip"};
}

BOOL IsVistaOrLater()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    return GetVersionExW(&version) && version.dwMajorVersion >= 6;
}

LPCWSTR GetLayoutOf(Membership membership)
{
    if (membership == Membership::Member)
        return L"VipWelcomeTip.xml|VipTipFrame";
    return membership == Membership::Semi ? L"VipWelcomeTip.xml|SemiVipTipFrame" : L"VipWelcomeTip.xml|NonVipTipFrame";
}

void SetText(IHVElement* pRoot, LPCWSTR pszName, LPCWSTR pszText, LPCWSTR pszToolTip = nullptr)
{
    const CComPtr<IHVElement> spElement = FindChildElementAs(pRoot, pszName);
    if (!spElement)
        return;

    spElement->SetText(pszText);
    if (pszToolTip)
        spElement->SetTooltip(pszToolTip);
}

void SetColoredText(IHVElement* pRoot, LPCWSTR pszName, LPCWSTR pszText, ARGB color)
{
    if (const auto spText = FindChildElementAs<IHVStatic>(pRoot, pszName))
    {
        spText->SetText(pszText);
        spText->SetTextColor(color);
    }
}

CZKStringW GetNameLine(DWORD dwUin)
{
    CZKStringW strName;
    if (CComPtr<IPublicNameService> spNames; GetPublicNameService(&spNames))
        spNames->GetPublicName(dwUin, strName.Receive());
    else
        strName = Util::Contact::GetPublicName(dwUin);
    return Util::Contact::GetCombineName(Util::Account::GetAccountValue(dwUin), strName);
}

CZKStringW ReadDays(IZKData* pInfo, LPCWSTR pszKey)
{
    return CZKStringW::Format(L"%u天", ReadWord(pInfo, pszKey));
}

HRESULT ShowLevelIcon(IHVDialogElement* pFrame)
{
    const CComPtr<IZKData> spInfo = GetOwnInfo();
    if (!spInfo)
        return E_FAIL;

    const WORD wVipLevel = ReadWord(spInfo, kKeyVipLevel);
    if (wVipLevel == 0)
    {
        pFrame->SetIcon(kSmallVipIcon);
        LOG_ERROR(kTagAssert, L"服务器数据出错，请server跟进");
    }
    else if (const CZKStringW strBadge = GetLevelBadgePath(wVipLevel); !strBadge.IsEmpty())
    {
        pFrame->SetIcon(strBadge);
    }
    return S_OK;
}
} // namespace

CComPtr<IHVElement> TipWindow::CreateContent(IHVDialogElement* pFrame, Membership membership)
{
    pFrame->SetSize(kWindowSize.cx, kWindowSize.cy);
    if (membership == Membership::None)
        OnReport(L"0x80018a6");

    CComPtr<IHVElement> spRoot;
    CreateElementByXtml(GetXtmlPath() + GetLayoutOf(membership), &spRoot, pFrame);
    return spRoot;
}

void TipWindow::ShowOwnUser(IHVElement* pRoot)
{
    const DWORD dwUin = Util::Contact::GetSelfUin();
    SetText(pRoot, L"PublicNameAndUin", GetNameLine(dwUin));

    if (const auto spLevel = FindChildElementAs<IHVLevelElement>(pRoot, L"TipsLumoLevel"))
        spLevel->SetUin(kOwnCardUin);

    if (const CComPtr<IZKData> spInfo = GetOwnInfo())
    {
        SetText(pRoot, L"LumoLevel_ActiveDays", ReadDays(spInfo, L"wCurActDays"), ReadStr(spInfo, L"strActiveDayTip"));
        SetText(pRoot, L"LumoLevel_RemainDays", ReadDays(spInfo, L"wNextExpDays"), ReadStr(spInfo, L"strRemainDayTip"));
    }

    if (const auto spHead = FindChildElementAs<IHVHeadImage>(pRoot, L"HeadImage"))
    {
        spHead->SetUin(dwUin);
        spHead->SetGrayed(FALSE);
        spHead->SetOpacity(kHeadOpacity);
        spHead->SetBorderWidth(0);
        spHead->Reload();
        spHead->SetImageRect(kHeadRect);
        spHead->SetCornerRadius(kHeadCornerRadius);
        spHead->Refresh(FALSE);
    }
}

void TipWindow::ShowLogins(IHVElement* pRoot, const LoginTipRecord& record)
{
    const Emphasis lastLogin = GetEmphasis(record.cLastLoginFlag);
    SetColoredText(pRoot, L"VipTipLastLogin", record.strLastLogin, lastLogin.color);
    SetColoredText(pRoot, L"VipTipTimeText", record.strTime, lastLogin.color);

    const Emphasis location = GetEmphasis(record.cLocationFlag);
    SetColoredText(pRoot, L"VipTipThisLogin", record.strThisLogin, location.color);
    if (const auto spLocation = FindChildElementAs(pRoot, L"VipTipThisLoginText"))
    {
        spLocation->SetStyle(location.pszLinkStyle);
        spLocation->SetText(record.strLocation);
        spLocation->SetTooltip(record.strLocationToolTip);
    }
}

CComPtr<IHVStatic> TipWindow::ShowTipText(IHVElement* pRoot, const LoginTipRecord& record)
{
    CComPtr<IHVStatic> spTip = FindChildElementAs<IHVStatic>(pRoot, L"viptiptext");
    if (spTip)
    {
        spTip->SetSmoothText(IsVistaOrLater() ? VARIANT_TRUE : VARIANT_FALSE);
        spTip->SetText(record.bHasTip ? L"  " + record.strTip : CZKStringW());
        spTip->SetTooltip(record.strTipToolTip);
    }
    return spTip;
}

void TipWindow::ShowButtons(IHVElement* pRoot, IZKData* pReply)
{
    if (const auto spChange = FindChildElementAs(pRoot, L"VipTipChangeLoginText"))
        spChange->SetTooltip(LoadPluginString(L"VipTips_ChangeLocation"));
    SetText(pRoot, L"VipVariant", ReadStr(pReply, L"strButton"));
}

HRESULT TipWindow::ShowCaption(IHVDialogElement* pFrame, IZKData* pReply, Membership membership)
{
    CZKStringW strTitle = ReadStr(pReply, L"strTitle");
    strTitle.Replace(L"$1", DWordToStr(Util::Contact::GetSelfUin()).View());
    strTitle.Replace(L"$2", L"");
    pFrame->SetTitle(strTitle);
    pFrame->SetTitleOffset(kTitleOffset);

    if (membership == Membership::Member)
        return ShowLevelIcon(pFrame);

    pFrame->SetIcon(GetSysResPrefix() + L"Common\\All_logo16-xp.ico");
    return S_OK;
}
