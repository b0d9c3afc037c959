/*
 * Builds signed addresses from templates in the string bundle, and opens pages inside the client
 * or in a window of fixed size. The membership page functions only choose a template key and its
 * numbers; MakeSignedUrl does the filling.
 */
#include "VipPages.h"

#include "Paths.h"

#include <zarura/ZARura.h>

namespace
{
constexpr SIZE kWindowSize{640, 525};
}

CZKStringW MakeSignedUrl(LPCWSTR pszTemplateKey, std::initializer_list<UrlNumber> numbers)
{
    CFmtString format;
    Util::URL::GetSignFmt(format);
    // The property name has to match the one in the template. Values are written as unsigned
    // decimals, so 4294967295 doesn't turn into -1.
    for (const UrlNumber& number : numbers)
        format.SetProperty(number.pszProperty, L"%lu", number.dwValue);
    return format.DoFormat(LoadPluginString(pszTemplateKey));
}

CZKStringW MakeVipPageUrl(DWORD dwPage)
{
    return MakeSignedUrl(L"LumoVip_VipURL", {{L"WHERE", dwPage}});
}

CZKStringW MakeVipPageUrl(DWORD dwPage, DWORD dwAboutUin)
{
    return MakeSignedUrl(L"LumoVip_VipURL_Para", {{L"WHERE", dwPage}, {L"PARA", dwAboutUin}});
}

void OpenPageInClient(LPCWSTR pszUrl, LPCWSTR pszTag)
{
    Util::URL::OpenUrlInIM(pszUrl, Util::URL::kModifyLevelFull, pszTag);
}

void OpenPageInWindow(LPCWSTR pszUrl, LPCWSTR pszTag, int nModifyLevel, LPCWSTR pszIcon)
{
    // Only null selects the default icon; an empty string is passed on as given.
    const CZKStringW strIcon = pszIcon ? CZKStringW(pszIcon) : GetSysResPrefix() + L"vip\\vip_head.png";
    Util::URL::OpenUrlWithWnd(pszUrl, nModifyLevel, pszTag, kWindowSize.cx, kWindowSize.cy,
                              LoadPluginString(L"VipIeWnd_Title"), strIcon, SW_SHOW);
}
