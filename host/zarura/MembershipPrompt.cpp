#include "MembershipPrompt.h"

#include "DialogFrame.h"
#include "Dialogs.h"
#include "common/Extensions.h"
#include "common/Texts.h"
#include "hv/Layouts.h"

#include <hublink/Url.h>
#include <plugin/Listeners.h>

STDMETHODIMP CMembershipPrompt::Show(IHVElement* pOwner, DWORD* pdwResult, DWORD)
{
    CFrame* pOwnerFrame = CDialogFrame::VisibleFrameOf(pOwner ? pOwner : m_spFrame.Get());
    const auto spBox = HV::Load<CDialogFrame>(L"platformxtml:Dialogs.xml|MembershipPrompt", pOwnerFrame);
    if (!spBox)
        return E_FAIL;

    spBox->Find(L"PromptText")->SetText(m_strText);
    for (const Link& link : m_links)
        spBox->Find(link.pszElement)->On(HVE_CLICKED, [link, spHost = m_spHost] { Follow(link, spHost); });
    spBox->Show(pOwnerFrame);

    if (pdwResult)
        *pdwResult = IDOK;
    return S_OK;
}

void CMembershipPrompt::Follow(const Link& link, IPluginHost* pHost)
{
    CFmtString url;
    Util::URL::GetSignFmt(url);
    url.SetProperty(L"WHERE", L"%lu", link.dwWhere);
    Util::URL::OpenUrlInIM(url.DoFormat(HostText(L"Membership_Url")), Util::URL::kModifyLevelFull, link.strKey);

    if (!link.strReport.IsEmpty())
        RaiseEvent(pHost, &IReportListener::OnReport, link.strReport);
}

CComPtr<IHostObjectA> Dialogs::CreateMembershipPrompt(IPluginHost* pHost)
{
    return MakeObject<CMembershipPrompt>(pHost);
}
