#include "Badge.h"

#include "common/Texts.h"

#include <basekit/Convert.h>
#include <hublink/Contact.h>

STDMETHODIMP CBadge::SetContainType(LPCWSTR pszType)
{
    return StrToDWord(pszType, m_dwContainType) ? S_OK : E_INVALIDARG;
}

void CBadge::OnProperties(const CProperties& properties)
{
    CHostElement::OnProperties(properties);
    properties.Read(L"expert", m_bExpert);
    if (const auto type = properties.Text(L"containType"))
        SetContainType(*type);
}

void CBadge::OnMessage(const HVMessage& message)
{
    CHostElement::OnMessage(message);
    if (message.uMessage != HVM_CLICK)
        return;

    const CComPtr<IZKData> spClick = MakeItemData(L"dwUin", Uin());
    spClick->SetDWord(L"dwContainType", m_dwContainType);
    m_point.Click(nullptr, spClick, m_bExpert ? ExpertBadgeFlagId : VipBadgeFlagId);
}

// A badge that the user hasn't earned is grey, and leads to the page that says how to. The list has no room for those.
void CBadge::Update()
{
    const bool bEarned = m_bExpert ? Util::Contact::IsVASFlagValid(Uin(), kVasFlagExpert)
                                   : Util::Contact::IsFlagValid(Uin(), kFlagMember);
    SetText(HostText(m_bExpert ? L"User_ExpertBadge" : L"User_MemberBadge"));
    SetSelected(bEarned);
    SetVisible(bEarned || m_dwContainType != kInContactList);
}
