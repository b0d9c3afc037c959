#pragma once

#include <zarura/ZARura.h>

#include <array>

struct MemberPromptLink
{
    DWORD dwWhere;
    LPCWSTR pszKey = nullptr;
    LPCWSTR pszReport = nullptr;
};

using MemberPromptLinks = std::array<MemberPromptLink, 3>;

// The host's box that tells a non-member what membership would give, ready to be shown; or none.
CComPtr<IHostObjectA> CreateMemberPrompt(IHVFrame* pFrame, LPCWSTR pszTextKey, const MemberPromptLinks& links);
