#include "InfoCard.h"

#include "WindowManager.h"
#include "chatkit/Chats.h"
#include "elements/UserView.h"

#include <basekit/Convert.h>
#include <hublink/Contact.h>

namespace
{
constexpr LPCWSTR kProfileTab = L"TB_Profile";
constexpr LPCWSTR kLevelTab = L"TB_SelfLumoLevel";

struct Figure
{
    LPCWSTR pszElement;
    LPCWSTR pszValue;
    LPCWSTR pszTip;
};

constexpr Figure kLevelFigures[] = {
    {L"LevelFigure", L"wLumoLevel", L""},
    {L"ActiveDaysFigure", L"wCurActDays", L"strActiveDayTip"},
    {L"RemainingDaysFigure", L"wNextExpDays", L"strRemainDayTip"},
};
} // namespace

void CInfoCard::SelectPage(const CZKStringW& strTab)
{
    const bool bLevel = IsOwn() && strTab == kLevelTab;
    Part(kProfileTab).SetSelected(!bLevel);
    Part(L"ProfilePage").SetVisible(!bLevel);
    Part(kLevelTab).SetSelected(bLevel);
    Part(L"LevelPage").SetVisible(bLevel);
}

void CInfoCard::OnLoaded()
{
    CClientWindow::OnLoaded();
    for (const LPCWSTR pszTab : {kProfileTab, kLevelTab})
        Part(pszTab).On(HVE_CLICKED, [this, pszTab] { SelectPage(pszTab); });
    Part(L"CardChatButton").On(HVE_CLICKED, [this] { Chats::Open(m_dwCardUin); });
    Part(L"CardChatButton").SetVisible(!IsOwn());
    Part(kLevelTab).SetVisible(IsOwn());
    ShowRecord();

    CHostElement& site = Part(L"ChangeHeadSite");
    site.SetVisible(IsOwn() && m_windows.Point(AutoChangeHeadPoint).CreateItem(site));
    RaiseEvent(&m_windows.Host(), &IInfoCardAdornEvents::OnInfoCardAdornment, m_dwCardUin, Outer());
}

void CInfoCard::OnUserChanged(DWORD dwUin)
{
    if (dwUin == ResolveUin(m_dwCardUin))
        ShowRecord();
}

bool CInfoCard::IsOwn() const
{
    return m_dwCardUin == kOwnCardUin;
}

void CInfoCard::ShowRecord()
{
    const DWORD dwUin = ResolveUin(m_dwCardUin);
    ShowUser(*this, dwUin);
    for (const Figure& figure : kLevelFigures)
    {
        Part(figure.pszElement).SetText(DWordToStr(ReadWord(ValuesOf(dwUin), figure.pszValue)));
        Part(figure.pszElement).SetTooltip(ReadStr(ValuesOf(dwUin), figure.pszTip));
    }
}
