#include "TipTag.h"

#include "common/Extensions.h"
#include "common/Texts.h"
#include "hublink/Directory.h"
#include "hv/Layouts.h"

#include <hublink/Contact.h>
#include <hublink/Url.h>
#include <plugin/Listeners.h>

namespace
{
constexpr LPCWSTR kKeyHidden = L"bHidden";
}

CElementRef CTipTag::Attach(IZKData* pData)
{
    const Directory::User* pSelf = Directory::Find(Util::Contact::GetSelfUin());
    const CZKStringW strNews = pSelf ? ReadStr(pSelf->spValues, L"strTipTag") : CZKStringW();
    CElementRef line = strNews.IsEmpty() ? nullptr : HV::CreateFromLayout(L"platformxtml:Tips.xml|AttachedTag", this);
    pData->SetBool(kKeyHidden, !line);
    if (!line)
        return nullptr;

    line->SetText(strNews);
    line->On(HVE_CLICKED, [this, &rLine = *line, spData = CComPtr(pData)] { OnLineClicked(rLine, spData); });
    Report(pData, L"strBigT_PopTag");
    return line;
}

void CTipTag::OnLineClicked(CHostElement& line, IZKData* pData)
{
    Report(pData, L"strBigT_Click");
    Util::URL::OpenUrlInIM(HostText(L"TipTag_Url"), Util::URL::kModifyLevelFull, L"");

    line.SetVisible(FALSE);
    pData->SetBool(kKeyHidden, TRUE);
    line.FireEvent(kTipTagChanged, pData);
}

void CTipTag::Report(IZKData* pData, LPCWSTR pszKey) const
{
    RaiseEvent(m_pHost, &IReportListener::OnReport, ReadStr(pData, pszKey));
}
