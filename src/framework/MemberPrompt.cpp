/*
 * Creates the host's box, gives it a text and sets up its three links from the caller's array. The
 * links go through a table of member pointers, because the host has separate setters for each
 * link.
 */
#include "MemberPrompt.h"

#include "HostServices.h"
#include "Paths.h"

namespace
{
struct LinkSetters
{
    decltype(&IHostObjectA::SetLink1Where) pfnWhere;
    decltype(&IHostObjectA::SetLink1Key) pfnKey;
    decltype(&IHostObjectA::SetLink1Report) pfnReport;
};

// Row i serves links[i], so the table needs as many rows as MemberPromptLinks has elements.
constexpr LinkSetters kLinkSetters[] = {
    {&IHostObjectA::SetLink1Where, &IHostObjectA::SetLink1Key, &IHostObjectA::SetLink1Report},
    {&IHostObjectA::SetLink2Where, &IHostObjectA::SetLink2Key, &IHostObjectA::SetLink2Report},
    {&IHostObjectA::SetLink3Where, &IHostObjectA::SetLink3Key, &IHostObjectA::SetLink3Report},
};

void SetLink(IHostObjectA* pBox, const LinkSetters& setters, const MemberPromptLink& link)
{
    (pBox->*setters.pfnWhere)(link.dwWhere);
    // A null key or report leaves that setter uncalled; the where value is set regardless.
    if (link.pszKey)
        (pBox->*setters.pfnKey)(link.pszKey);
    if (link.pszReport)
        (pBox->*setters.pfnReport)(link.pszReport);
}
} // namespace

CComPtr<IHostObjectA> CreateMemberPrompt(IHVFrame* pFrame, LPCWSTR pszTextKey, const MemberPromptLinks& links)
{
    CComPtr<IHostObjectA> spBox;
    if (!CreateHostObjectA(&spBox))
        return nullptr;

    spBox->Create(pFrame, 0);
    spBox->SetText(LoadPluginString(pszTextKey));
    for (size_t i = 0; i < links.size(); ++i)
        SetLink(spBox, kLinkSetters[i], links[i]);
    return spBox;
}
