#include "Clipboard.h"

#include <cstring>

void CopyAsText(HWND hOwner, const std::vector<RichItem>& vecItems)
{
    CZKStringW strText;
    for (const RichItem& item : vecItems)
        strText += item.PlainText();
    strText.Replace(L"\r", L"\r\n");

    const size_t cbText = (strText.GetLength() + 1) * sizeof(wchar_t);
    UniqueHandle<HGLOBAL, GlobalFree> memory(GlobalAlloc(GMEM_MOVEABLE, cbText));
    if (strText.IsEmpty() || !memory || !OpenClipboard(hOwner))
        return;

    std::memcpy(GlobalLock(memory.get()), strText.GetString(), cbText);
    GlobalUnlock(memory.get());
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, memory.get()))
        std::ignore = memory.release();
    CloseClipboard();
}

std::wstring ReadClipboardText(HWND hOwner)
{
    std::wstring text;
    if (!OpenClipboard(hOwner))
        return text;

    const HANDLE hText = GetClipboardData(CF_UNICODETEXT);
    if (const auto* pszText = static_cast<LPCWSTR>(GlobalLock(hText)))
    {
        text.assign(pszText, wcsnlen(pszText, GlobalSize(hText) / sizeof(wchar_t)));
        GlobalUnlock(hText);
    }
    CloseClipboard();
    return text;
}
