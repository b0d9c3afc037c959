#include "TipLinks.h"

#include "Broadcast.h"
#include "ClickTable.h"
#include "HostServices.h"
#include "OwnUser.h"
#include "Paths.h"

namespace
{
constexpr DWORD kPageVipEntry = 535;
constexpr LPCWSTR kReportLevel = L"0x8001937";

struct Click
{
    IZKData* pReply;
    const TipUrls& urls;
};

void OpenUnlessEmpty(const CZKStringW& strUrl)
{
    if (!strUrl.IsEmpty())
        OpenPageInClient(strUrl);
}

void OpenGeneralSettings(const Click&)
{
    if (CComPtr<IHostPageService> spPages; GetHostPageService(&spPages))
        spPages->OpenSettingsPage(nullptr, L"strPageGeneral");
}

void OpenLocationPage(const Click& click)
{
    OpenUnlessEmpty(click.urls.strLocation);
}

void OpenSafeEntry(const Click&)
{
    if (CComPtr<ISafeEntryService> spSafeEntry; GetSafeEntryService(&spSafeEntry))
        spSafeEntry->OpenSafeEntry(L"default");

    if (IsSelfMember())
    {
        OnReport(L"D92D2BF5-FCF0-4ACE-96D1-212D95B1DE34");
        return;
    }
    OnReport(L"48ED975C-E873-46F4-A741-59A5225C3E5C");
    OnReport(L"0x80018ad");
}

void OpenLoginHelp(const Click&)
{
    OpenUnlessEmpty(ZKStringBundle::LoadStringW(L"platform:LoginTips_LoginErr_Jump"));
}

void OpenMyLevelPage(const Click&)
{
    CComPtr<IProfileWindowService> spProfiles;
    const CComPtr<IZKData> spOptions = Util::Data::CreateZKData();
    if (!GetProfileWindowService(&spProfiles) || !spOptions)
        return;

    OnReport(kReportLevel);
    spOptions->SetStr(L"strDefaultRichInfoPage", L"TB_SelfLumoLevel");
    spProfiles->OpenProfileWindow(kOwnCardUin, 0, spOptions, nullptr);
}

struct TipLink
{
    std::wstring_view key;
    LPCWSTR reportFirst;
    void (*run)(const Click&);
};

// clang-format off
constexpr TipLink kTipLinks[] = {
    {L"VipSetting",            nullptr,      OpenGeneralSettings},
    {L"VipVariant",            nullptr,      [](const Click& c) { OpenUnlessEmpty(ReadStr(c.pReply, L"strButtonURL")); }},
    {L"SemiVipEntry",          nullptr,      [](const Click&) { OpenUnlessEmpty(LoadPluginString(L"LumoVip_SemiVipURL")); }},
    {L"VipEntry",              nullptr,      [](const Click&) { OpenUnlessEmpty(MakeVipPageUrl(kPageVipEntry)); }},
    {L"VipTipThisLoginText",   nullptr,      OpenLocationPage},
    {L"viptiptext",            nullptr,      [](const Click& c) { OpenUnlessEmpty(c.urls.strTip); }},
    {L"VipTipChangeLoginText", nullptr,      OpenLocationPage},
    {L"SafeEntry",             nullptr,      OpenSafeEntry},
    {L"MyLevelPre",            L"0x80018ac", [](const Click&) { OpenUnlessEmpty(LoadPluginString(L"LumoVip_MyLevel_Url")); }},
    {L"VipTipLumoLevel",       nullptr,      OpenLoginHelp},
    {L"HeadImage",             L"0x80018a8", nullptr},
    {L"LumoLevel_ActiveDays",  L"0x80018aa", OpenMyLevelPage},
    {L"LumoLevel_RemainDays",  L"0x80018ab", OpenMyLevelPage},
    {L"TipsLumoLevel",         L"0x80018a9", [](const Click&) { OnReport(kReportLevel); }},
};
// clang-format on
} // namespace

void RunTipClick(std::wstring_view element, IZKData* pReply, const TipUrls& urls)
{
    const TipLink* const pLink = FindRow(kTipLinks, element);
    if (pLink && pLink->reportFirst)
        OnReport(pLink->reportFirst);
    if (pLink && pLink->run)
        pLink->run({pReply, urls});
}
