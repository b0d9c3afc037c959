#include "UiDriver.h"

#include "basekit/Runtime.h"
#include "hv/CheckButton.h"
#include "hv/Inspection.h"

#include <basekit/Convert.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace
{
constexpr int kMostNotches = 500;

// A tool tip comes by the real clock, so what a test finds must not depend on it.
CElementRef FindAmong(const std::function<bool(const HV::ShownElement&)>& isCandidate, LPCWSTR pszNameOrText)
{
    const std::vector<HV::ShownElement> vecShown = HV::ListShownElements();
    for (const auto pField : {&HV::ShownElement::strName, &HV::ShownElement::strText})
    {
        for (const HV::ShownElement& shown : vecShown)
        {
            if (shown.*pField == pszNameOrText && shown.strFrame != L"Tooltip" && isCandidate(shown))
                return shown.element;
        }
    }
    return {};
}

RECT VisibleRect(const CHostElement* pElement)
{
    for (const HV::ShownElement& shown : HV::ListShownElements())
    {
        if (shown.element == pElement)
            return shown.rcScreen;
    }
    return {};
}

void LeaveAllFramesBut(const CFrame* pKept)
{
    for (const CComPtr<CFrame>& spFrame : CFrame::OpenFrames())
    {
        if (spFrame != pKept)
            SendMessageW(spFrame->Window(), WM_MOUSELEAVE, 0, 0);
    }
}

void ScrollIntoSight(CHostElement& element)
{
    for (CHostElement* pList = element.Parent(); pList; pList = pList->Parent())
    {
        for (int i = 0; i < kMostNotches; ++i)
        {
            const int y = Center(element.Bounds()).y;
            const RECT rcList = pList->Bounds();
            if ((y >= rcList.top && y < rcList.bottom) || !pList->OnWheel(y < rcList.top ? WHEEL_DELTA : -WHEEL_DELTA))
                break;
        }
    }
}

// Moves the cursor onto the element and sends the messages to its window, without a pause between them.
void UseMouse(const Ui::Target& target, std::initializer_list<UINT> messages, WPARAM wParam = 0)
{
    const CElementRef element = target.Require();
    if (!element)
        return;

    ScrollIntoSight(*element);
    const RECT rc = VisibleRect(element);
    ASSERT_FALSE(IsRectEmpty(&rc)) << "The element " << Util::Convert::Utf8FromWS(element->Name().View())
                                   << " can't be seen.";

    const CComPtr<CFrame> spFrame = element->Frame();
    HWND hWnd = spFrame->Window();
    const POINT ptScreen = Center(rc);
    POINT pt = ptScreen;
    ScreenToClient(hWnd, &pt);

    SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetCursorPos(ptScreen.x, ptScreen.y);
    LeaveAllFramesBut(spFrame);
    SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    for (const UINT uMessage : messages)
    {
        const POINT ptMessage = uMessage == WM_MOUSEWHEEL ? ptScreen : pt;
        SendMessageW(hWnd, uMessage, wParam, MAKELPARAM(ptMessage.x, ptMessage.y));
    }
    Runtime::RunUntilIdle();
}

void CollectTexts(const CHostElement& element, std::vector<std::wstring>& vecTexts)
{
    // A frame's text is in its caption.
    if (!element.Text().IsEmpty() && !dynamic_cast<const CFrame*>(&element))
        vecTexts.emplace_back(element.Text().View());
    for (const CElementRef& child : element.Children())
    {
        if (!child->IsHidden())
            CollectTexts(*child, vecTexts);
    }
}

void ChooseIn(LPCWSTR pszPopup, LPCWSTR pszText)
{
    const CComPtr<CFrame> spPopup = Ui::FindFrame(pszPopup);
    ASSERT_TRUE(spPopup) << "No menu or list is open.";
    const CElementRef row = Ui::FindIn(spPopup, pszText);
    ASSERT_TRUE(row) << "There is no choice " << Util::Convert::Utf8FromWS(pszText) << " among "
                     << testing::PrintToString(Ui::Texts(spPopup));
    Ui::Click(row);
}
} // namespace

Ui::Target::Target(LPCWSTR pszNameOrText) : m_element(Find(pszNameOrText)), m_strWanted(pszNameOrText) {}

CElementRef Ui::Target::Require() const
{
    if (!m_element)
        ADD_FAILURE() << "There is no element " << Util::Convert::Utf8FromWS(m_strWanted.View());
    return m_element;
}

std::vector<CComPtr<CFrame>> Ui::FindFrames(LPCWSTR pszNameOrTitle)
{
    std::vector<CComPtr<CFrame>> vecFrames = CFrame::OpenFrames();
    std::erase_if(vecFrames, [=](const CFrame* pFrame) {
        return !pFrame->IsShown() || (pFrame->Name() != pszNameOrTitle && pFrame->Text() != pszNameOrTitle);
    });
    std::ranges::reverse(vecFrames);
    return vecFrames;
}

CComPtr<CFrame> Ui::FindFrame(LPCWSTR pszNameOrTitle)
{
    const std::vector<CComPtr<CFrame>> vecFrames = FindFrames(pszNameOrTitle);
    return vecFrames.empty() ? nullptr : vecFrames.front();
}

CElementRef Ui::Find(LPCWSTR pszNameOrText)
{
    return FindAmong([](const HV::ShownElement&) { return true; }, pszNameOrText);
}

CElementRef Ui::FindIn(const Target& root, LPCWSTR pszNameOrText)
{
    const CElementRef ancestor = root.Require();
    const auto isInside = [&](const HV::ShownElement& shown) {
        const CHostElement* pElement = shown.element->Parent();
        while (pElement && pElement != ancestor)
            pElement = pElement->Parent();
        return pElement != nullptr;
    };
    return FindAmong(isInside, pszNameOrText);
}

bool Ui::IsShown(const Target& target)
{
    const CElementRef element = target.Get();
    return element && element->Frame() && element->IsShown();
}

bool Ui::IsEnabled(const Target& target)
{
    const CElementRef element = target.Require();
    return element && element->IsEnabled();
}

bool Ui::IsChecked(const Target& target)
{
    const CElementRef element = target.Require();
    const auto* pButton = dynamic_cast<CCheckButton*>(static_cast<CHostElement*>(element));
    return pButton && pButton->IsChecked();
}

std::wstring Ui::Text(const Target& target)
{
    CZKStringW strText;
    if (const CElementRef element = target.Require())
        element->Outer()->GetText(strText.Receive());
    return strText.GetString();
}

std::wstring Ui::Tooltip(const Target& target)
{
    const CElementRef element = target.Require();
    return element ? element->Tooltip().GetString() : L"";
}

std::vector<std::wstring> Ui::Texts(const Target& root)
{
    std::vector<std::wstring> vecTexts;
    if (const CElementRef element = root.Require())
        CollectTexts(*element, vecTexts);
    return vecTexts;
}

void Ui::Hover(const Target& target)
{
    UseMouse(target, {});
}

void Ui::Unhover()
{
    SetCursorPos(0, GetSystemMetrics(SM_CYSCREEN) - 1);
    LeaveAllFramesBut(nullptr);
    Runtime::RunUntilIdle();
}

void Ui::Click(const Target& target)
{
    UseMouse(target, {WM_LBUTTONDOWN, WM_LBUTTONUP});
}

void Ui::DoubleClick(const Target& target)
{
    UseMouse(target, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
}

void Ui::RightClick(const Target& target)
{
    UseMouse(target, {WM_RBUTTONDOWN, WM_RBUTTONUP});
}

void Ui::Scroll(const Target& target, int nNotchesDown)
{
    UseMouse(target, {WM_MOUSEWHEEL}, MAKEWPARAM(0, -nNotchesDown * WHEEL_DELTA));
}

void Ui::PressKey(const Target& frame, UINT uVirtualKey)
{
    if (const CElementRef element = frame.Require(); element && element->Frame())
        SendMessageW(element->Frame()->Window(), WM_KEYDOWN, uVirtualKey, 0);
    Runtime::RunUntilIdle();
}

void Ui::CloseFrame(const Target& frame)
{
    Click(FindIn(frame, L"CaptionClose"));
}

std::vector<std::wstring> Ui::MenuTexts()
{
    return Texts(FindFrame(L"Menu"));
}

void Ui::ChooseMenu(std::initializer_list<LPCWSTR> path)
{
    for (const LPCWSTR pszText : path)
        ChooseIn(L"Menu", pszText);
}

std::vector<std::wstring> Ui::DropDownTexts(const Target& comboBox)
{
    Click(comboBox);
    const CComPtr<CFrame> spList = FindFrame(L"DropDown");
    if (!spList)
        return {};

    std::vector<std::wstring> vecTexts = Texts(spList);
    Click(comboBox);
    return vecTexts;
}

void Ui::ChooseItem(const Target& comboBox, LPCWSTR pszText)
{
    Click(comboBox);
    ChooseIn(L"DropDown", pszText);
}
