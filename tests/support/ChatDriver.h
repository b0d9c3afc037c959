#pragma once

#include "UiDriver.h"

#include <hublink/MsgPack.h>

// Acts as the user does in a chat window and its rich edits. Each action runs the message loop until it is idle.
namespace Chat
{
// Empty when the chat with that contact isn't open.
CElementRef Frame(DWORD dwUin);
CElementRef InputBox(DWORD dwUin);
CElementRef View(DWORD dwUin);

// One WM_CHAR for each character; "\b" is the Backspace key.
void Type(const Ui::Target& richEdit, std::wstring_view text);
void PressKey(const Ui::Target& richEdit, UINT uVirtualKey, UINT uModifier = 0);

// Through the clipboard.
void Paste(const Ui::Target& richEdit, std::wstring_view text);

// An end of -1 is the end of the text.
void Select(const Ui::Target& richEdit, long nStart, long nEnd);

// Types the text after whatever the input box holds, and presses Enter.
void Send(DWORD dwUin, std::wstring_view text = L"");

// Objects are spelled out, one that stands for a text as that text in braces: "{h}{i} there[face
// 2]\n[picture][object]".
std::wstring Content(const Ui::Target& richEdit);

// What the chat's view shows, a message as "Alice: " and its content.
std::vector<std::wstring> Messages(DWORD dwUin);

// The texts of the chat's tip bars, oldest first.
std::vector<std::wstring> Tips(DWORD dwUin);

// A message of one text, written now.
CComPtr<IZKMsgPack> TextMessage(LPCWSTR pszText);
void AddFlag(IZKMsgPack* pMessage, const CZKBuffer& bufValue);
} // namespace Chat
