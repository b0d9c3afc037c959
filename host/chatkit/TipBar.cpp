#include "TipBar.h"

#include "hv/Layouts.h"

#include <basekit/DataReaders.h>
#include <hublink/Url.h>

#include <algorithm>

namespace
{
// More of them would leave no room for the messages.
constexpr size_t kMaxBars = 2;
} // namespace

bool CTipBar::Show(CHostElement& stack, IZKData* pTip)
{
    const CZKStringW strText = ReadStr(pTip, L"strText");
    if (strText.IsEmpty())
        return false;

    const std::vector<CElementRef> vecBars = stack.Children();
    const auto it = std::ranges::find(vecBars, strText, [](const auto& bar) { return bar->Find(L"TipText")->Text(); });
    if (it != vecBars.end())
        (*it)->OnDestroy();
    else if (vecBars.size() >= kMaxBars)
        vecBars.front()->OnDestroy();

    const auto spBar = HV::Load<CTipBar>(L"platformxtml:Chat.xml|TipBar", &stack);
    if (spBar)
        spBar->Fill(pTip);
    return spBar;
}

STDMETHODIMP CTipBar::OnDestroy()
{
    m_lifetime.Stop();
    return CPanel::OnDestroy();
}

void CTipBar::Fill(IZKData* pTip)
{
    CHostElement* pText = Find(L"TipText");
    pText->SetText(ReadStr(pTip, L"strText"));
    pText->EditLook().text.nMaxLines = ReadInt(pTip, L"nMaxLineCount");

    const CComPtr<IZKArray> spTexts = ReadArray(pTip, L"parrSubItems");
    const CComPtr<IZKArray> spUrls = ReadArray(pTip, L"parrSubLinks");
    for (DWORD i = 0; i < std::min(CountOf(spTexts), CountOf(spUrls)); ++i)
    {
        CZKStringW strText;
        CZKStringW strUrl;
        spTexts->GetStr(i, strText.Receive());
        spUrls->GetStr(i, strUrl.Receive());
        AddLink(strText, strUrl);
    }

    Find(L"TipDismiss")->On(HVE_CLICKED, [this] { Dismiss(); });
    if (const int nLifetime = ReadInt(pTip, L"nLifetime"); nLifetime > 0)
        m_lifetime.Start(nLifetime, [this] { Dismiss(); });
}

void CTipBar::AddLink(LPCWSTR pszText, const CZKStringW& strUrl)
{
    const CElementRef link = HV::CreateFromLayout(L"platformxtml:Chat.xml|TipLink", Find(L"TipLinks"));
    if (!link)
        return;

    link->SetText(pszText);
    link->On(HVE_CLICKED, [strUrl] { Util::URL::OpenUrlInIM(strUrl, Util::URL::kModifyLevelFull, L""); });
}

void CTipBar::Dismiss()
{
    CElementRef(this)->OnDestroy();
}
