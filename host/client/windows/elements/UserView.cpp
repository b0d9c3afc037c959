#include "UserView.h"

#include "Badge.h"
#include "HeadImage.h"
#include "LevelElement.h"
#include "common/Texts.h"
#include "hublink/Directory.h"
#include "hv/Classes.h"

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>
#include <hublink/Contact.h>

namespace
{
CZKStringW DescribeStanding(DWORD dwUin)
{
    if (!Util::Contact::IsFlagValid(dwUin, kFlagMember))
        return HostText(L"User_Regular");
    return HostText(L"User_Member", ReadWord(ValuesOf(dwUin), L"wLumoVipLevel"));
}
} // namespace

HRESULT CUserView::SetUser(DWORD dwUin)
{
    m_dwUin = ResolveUin(dwUin);
    Update();
    return S_OK;
}

void DefineUserElements(IPluginHost* pHost)
{
    HV::DefineElement<CHeadImage>(L"HeadImage");
    HV::DefineElement<CLevelElement>(L"Level");
    HV::DefineElement<CBadge>(L"Badge", pHost);
}

void ShowUser(CHostElement& root, DWORD dwUin)
{
    for (const CElementRef& child : root.Children())
    {
        if (auto* pView = dynamic_cast<CUserView*>(&*child))
            pView->SetUser(dwUin);
        else if (child->Name() == L"UserName")
            child->SetText(Util::Contact::GetPublicName(dwUin));
        else if (child->Name() == L"UserNumber")
            child->SetText(DWordToStr(dwUin));
        else if (child->Name() == L"UserStanding")
            child->SetText(DescribeStanding(dwUin));
        else
            ShowUser(*child, dwUin);
    }
}

DWORD ResolveUin(DWORD dwUin)
{
    return dwUin == kOwnCardUin ? Util::Contact::GetSelfUin() : dwUin;
}

CComPtr<IZKData> ValuesOf(DWORD dwUin)
{
    const Directory::User* pUser = Directory::Find(dwUin);
    return pUser ? pUser->spValues : nullptr;
}
