#pragma once

#include <basekit/Text.h>
#include <hublink/Url.h>

#include <initializer_list>

struct UrlNumber
{
    LPCWSTR pszProperty;
    DWORD dwValue;
};

// The bundle's template of that key, filled with the user's signature and the numbers.
CZKStringW MakeSignedUrl(LPCWSTR pszTemplateKey, std::initializer_list<UrlNumber> numbers = {});

// A membership page, and one that is about another user.
CZKStringW MakeVipPageUrl(DWORD dwPage);
CZKStringW MakeVipPageUrl(DWORD dwPage, DWORD dwAboutUin);

void OpenPageInClient(LPCWSTR pszUrl, LPCWSTR pszTag = L"");

// Without an icon the window has the usual membership one.
void OpenPageInWindow(LPCWSTR pszUrl, LPCWSTR pszTag, int nModifyLevel = Util::URL::kModifyLevelFull,
                      LPCWSTR pszIcon = nullptr);
