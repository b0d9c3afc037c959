#include "FontTips.h"

#include "Broadcast.h"
#include "Paths.h"

namespace
{
constexpr int kIconInformation = 2;
constexpr int kLifetimeMs = 5000;
constexpr int kMaxLines = 2;

bool WriteTip(ChatId chat, LPCWSTR pszTextKey, LPCWSTR pszReport, IZKData* pTip)
{
    if (!pTip)
        return false;
    if (pszReport)
        OnReport(pszReport);

    pTip->SetInt(L"nIconIndex", kIconInformation);
    pTip->SetInt(L"nLifetime", kLifetimeMs);
    pTip->SetInt(L"nMaxLineCount", kMaxLines);
    pTip->SetStr(L"strText", LoadPluginString(pszTextKey));
    Util::ChatSession::WriteTipInChatSession(chat.dwUin, chat.nType, pTip);
    return true;
}

void SetSingleText(IZKData* pTip, LPCWSTR pszKey, LPCWSTR pszText)
{
    const CComPtr<IZKArray> spTexts = Util::Data::CreateZKArray();
    if (pTip && spTexts && SUCCEEDED(spTexts->AddStr(pszText)))
        pTip->SetArray(pszKey, spTexts);
}
} // namespace

bool WriteFontTip(ChatId chat, LPCWSTR pszTextKey, LPCWSTR pszReport)
{
    return WriteTip(chat, pszTextKey, pszReport, Util::Data::CreateZKData());
}

bool WriteFontTipWithLink(ChatId chat, LPCWSTR pszTextKey, LPCWSTR pszReport, LPCWSTR pszLinkTextKey, LPCWSTR pszUrl)
{
    const CComPtr<IZKData> spTip = Util::Data::CreateZKData();
    SetSingleText(spTip, L"parrSubItems", LoadPluginString(pszLinkTextKey));
    SetSingleText(spTip, L"parrSubLinks", pszUrl);
    return WriteTip(chat, pszTextKey, pszReport, spTip);
}
