#pragma once

#include "ChatInfo.h"

// The tip bars that the feature writes into a chat window.

constexpr LPCWSTR kTipTooMuchFont = L"CustomFont_TooMuchFont";

// Both answer false when the tip can't be made, and then send no report.
bool WriteFontTip(ChatId chat, LPCWSTR pszTextKey, LPCWSTR pszReport = nullptr);
bool WriteFontTipWithLink(ChatId chat, LPCWSTR pszTextKey, LPCWSTR pszReport, LPCWSTR pszLinkTextKey, LPCWSTR pszUrl);
