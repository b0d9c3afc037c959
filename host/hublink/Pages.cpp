#include "Pages.h"

#include "basekit/HostLog.h"

#include <basekit/Convert.h>
#include <hublink/Client.h>
#include <hublink/Contact.h>
#include <hublink/Url.h>

#include <algorithm>

namespace
{
Pages::Opener g_opener;

bool HasHostAfter(std::wstring_view url, std::wstring_view scheme)
{
    return url.size() > scheme.size() && _wcsnicmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           !wcschr(L"/\\?#: ", url[scheme.size()]);
}
} // namespace

void Pages::SetOpener(Opener opener)
{
    g_opener = std::move(opener);
}

bool Pages::IsWebUrl(LPCWSTR pszUrl)
{
    const std::wstring_view url = pszUrl ? pszUrl : L"";
    return (HasHostAfter(url, L"http://") || HasHostAfter(url, L"https://")) && std::ranges::none_of(url, iswcntrl);
}

void Util::URL::GetSignFmt(CFmtString& format)
{
    format.SetProperty(L"SELFUIN", L"%lu", Contact::GetSelfUin());
    format.SetProperty(L"CLIENTKEY", L"%s", Misc::Get32ByteValueAddedSign().GetString());
}

CZKStringW Util::URL::AddReport(LPCWSTR pszUrl, LPCWSTR pszTag)
{
    std::wstring url = pszUrl ? pszUrl : L"";
    if (url.empty() || !pszTag || !*pszTag)
        return url;

    const size_t nQueryEnd = std::min(url.find(L'#'), url.size());
    const CZKStringW strParameter = (url.find(L'?') < nQueryEnd ? L"&from=" : L"?from=") + Encode::EncodeUrl(pszTag);
    return url.insert(nQueryEnd, strParameter.View());
}

BOOL Util::URL::OpenUrlInIM(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag)
{
    if (!Pages::IsWebUrl(pszUrl))
    {
        HostLog::Write(kLogLevelError, L"Hublink", L"A page was not opened: its URL is neither http nor https");
        return FALSE;
    }
    return g_opener && g_opener(pszUrl, nModifyLevel, pszTag ? pszTag : L"");
}
