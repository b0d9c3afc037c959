/*
 * Operates chat windows by sending window messages to their rich edits, and reads the contents
 * back as plain text. Typing, keys and selection all go through SendTo, which lets the program
 * react before it returns. Content spells out each item of an edit, and Messages splits that text
 * into messages again by the senders' lines.
 */
#include "ChatDriver.h"

#include "basekit/Runtime.h"
#include "hv/HostRichEdit.h"

#include <basekit/Timer.h>
#include <chatkit/ChatSession.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace
{
// Null after a failed expectation, so callers must check the result before they use it.
CComPtr<IHostRichEdit> RichEditOf(const Ui::Target& target)
{
    const CElementRef element = target.Require();
    const CComQIPtr<IHostRichEdit> spEdit(element ? element->Outer() : nullptr);
    EXPECT_TRUE(spEdit) << "The element is no rich edit.";
    return spEdit;
}

void SendTo(const Ui::Target& richEdit, UINT uMessage, WPARAM wParam = 0, LPARAM lParam = 0)
{
    if (const auto spEdit = RichEditOf(richEdit))
        SendMessageW(spEdit->GetEditWindow(), uMessage, wParam, lParam);
    Runtime::RunUntilIdle();
}

// A sent WM_KEYDOWN says nothing of Ctrl or Shift; the receiver asks the thread's key state, where
// 0x80 marks a key as down. The table is read first so that the other keys keep their state.
void SetKeyDown(UINT uVirtualKey, bool bDown)
{
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[uVirtualKey] = bDown ? 0x80 : 0;
    SetKeyboardState(keys);
}

CElementRef FindInChat(DWORD dwUin, LPCWSTR pszName)
{
    const CElementRef frame = Chat::Frame(dwUin);
    return frame ? frame->Find(pszName) : nullptr;
}

// An item without an object is its own text. An object is asked for one interface after another,
// and one that yields no face index in the end is "[object]".
CZKStringW Spell(const RichItem& item)
{
    if (!item.spObject)
        return item.strText;
    if (CComQIPtr<IHostOleObjectText>(item.spObject))
        return L"{" + item.PlainText() + L"}";
    if (CComQIPtr<IHostPicOleObject>(item.spObject))
        return L"[picture]";

    int nIndex = 0;
    const CComQIPtr<IHostFaceOleObject> spFace(item.spObject);
    return spFace && SUCCEEDED(spFace->GetFaceIndex(&nIndex)) ? CZKStringW::Format(L"[face %d]", nIndex) : L"[object]";
}

// Where the "  12:34:56" of a sender's line begins, if the line is one.
size_t FindTimeOfDay(const std::wstring& line)
{
    // In "Alice  12:34:56" the blanks start at 5, the length is 5 + 10 and the first colon is at 5
    // + 4. The length is tested before the colon, which keeps the index in range. Searching from
    // the end allows for double blanks in a name.
    const size_t nStart = line.rfind(L"  ");
    const bool bIsTime = nStart != line.npos && line.size() == nStart + 10 && line[nStart + 4] == L':';
    return bIsTime ? nStart : line.npos;
}
} // namespace

namespace Chat
{
CElementRef Frame(DWORD dwUin)
{
    CComPtr<IHVFrame> spFrame;
    Util::ChatSession::GetChatSessionMainWnd(dwUin, kChatTypeFriend, &spFrame);
    return CHostElement::From(spFrame);
}

CElementRef InputBox(DWORD dwUin)
{
    return FindInChat(dwUin, L"EditMsgRichEdit");
}

CElementRef View(DWORD dwUin)
{
    return FindInChat(dwUin, L"ShowMsgRichEdit");
}

void Type(const Ui::Target& richEdit, std::wstring_view text)
{
    // VK_BACK has the same value as '\b', but Backspace is sent as a key press and not as a
    // character.
    for (const wchar_t ch : text)
        SendTo(richEdit, ch == VK_BACK ? WM_KEYDOWN : WM_CHAR, ch);
}

void PressKey(const Ui::Target& richEdit, UINT uVirtualKey, UINT uModifier)
{
    // Without a modifier this sets entry 0, which belongs to no key.
    SetKeyDown(uModifier, true);
    SendTo(richEdit, WM_KEYDOWN, uVirtualKey);
    SetKeyDown(uModifier, false);
}

void Paste(const Ui::Target& richEdit, std::wstring_view text)
{
    // GHND fills the block with zeros, so the extra character is the terminator; the view itself
    // need not have one.
    const HGLOBAL hText = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(hText), text.data(), text.size() * sizeof(wchar_t));
    GlobalUnlock(hText);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // From here on the system owns the block, so it isn't freed.
    SetClipboardData(CF_UNICODETEXT, hText);
    CloseClipboard();
    PressKey(richEdit, 'V', VK_CONTROL);
}

void Select(const Ui::Target& richEdit, long nStart, long nEnd)
{
    SendTo(richEdit, EM_SETSEL, nStart, nEnd);
}

void Send(DWORD dwUin, std::wstring_view text)
{
    Type(InputBox(dwUin), text);
    PressKey(InputBox(dwUin), VK_RETURN);
}

std::wstring Content(const Ui::Target& richEdit)
{
    CZKStringW strContent;
    if (const auto spEdit = RichEditOf(richEdit))
    {
        for (const RichItem& item : spEdit->GetContent())
            strContent += Spell(item);
    }
    // The edit separates lines with "\r", while Messages reads them up to "\n".
    strContent.Replace(L"\r", L"\n");
    return std::wstring(strContent.View());
}

// "Alice  12:34:56", "hi", "there" become "Alice: hi\nthere". Lines before the first sender's line
// belong to no message and are dropped.
std::vector<std::wstring> Messages(DWORD dwUin)
{
    std::vector<std::wstring> vecMessages;
    std::wistringstream lines(Content(View(dwUin)));
    LPCWSTR pszJoint = L"";
    for (std::wstring line; std::getline(lines, line);)
    {
        const size_t nTime = FindTimeOfDay(line);
        if (nTime != line.npos)
            vecMessages.push_back(line.substr(0, nTime));
        else if (!vecMessages.empty())
            vecMessages.back() += pszJoint + line;
        // The joint depends on the line just read: ": " follows a sender, a line break follows
        // content.
        pszJoint = nTime != line.npos ? L": " : L"\n";
    }
    return vecMessages;
}

std::vector<std::wstring> Tips(DWORD dwUin)
{
    std::vector<std::wstring> vecTexts;
    if (const CElementRef bars = FindInChat(dwUin, L"TipBars"))
    {
        for (const CElementRef& bar : bars->Children())
            vecTexts.emplace_back(bar->Find(L"TipText")->Text().View());
    }
    return vecTexts;
}

CComPtr<IZKMsgPack> TextMessage(LPCWSTR pszText)
{
    const CComPtr<IZKMsgPack> spMessage = Util::Msg::CreateMsgPack();
    CComPtr<IZKMsgTextElem> spText;
    spMessage->CreateElement(MsgElem_Text, IID_PPV_ARGS(&spText));
    spText->SetText(pszText);
    Util::Msg::SetMsgTime(spMessage, Util::Time::GetRegulatedTime());
    return spMessage;
}

void AddFlag(IZKMsgPack* pMessage, const CZKBuffer& bufValue)
{
    CComPtr<IZKMsgFlagElem> spFlag;
    pMessage->CreateElement(MsgElem_Flag, IID_PPV_ARGS(&spFlag));
    spFlag->SetValue(Util::Data::CreateZKBuffer(bufValue));
}
} // namespace Chat
