#pragma once

#include "hv/Frame.h"

#include <vector>

// Acts as the user does, with the real cursor and real window messages, and sees what the user sees. Each action
// runs the message loop until it is idle; one on an element that isn't there fails the test.
namespace Ui
{
// An element as a test names it: by any pointer to it, or by the name or else the text of a visible one. The newest
// frame is searched first.
class Target
{
public:
    Target(LPCWSTR pszNameOrText);
    Target(const CZKStringW& strNameOrText) : Target(strNameOrText.GetString()) {}
    Target(const CElementRef& element) : m_element(element) {}

    template <class T>
    Target(const CComPtr<T>& spElement) : Target(spElement.Get())
    {
    }

    template <std::derived_from<CHostElement> T>
    Target(T* pElement) : m_element(pElement)
    {
    }

    Target(IUnknown* pElement) : m_element(CHostElement::From(pElement)) {}

    // Empty, and the test has failed, when there is no such element.
    CElementRef Require() const;
    CElementRef Get() const { return m_element; }

private:
    CElementRef m_element;
    CZKStringW m_strWanted;
};

// Visible frames only, newest first. A frame is named by its name or its title.
std::vector<CComPtr<CFrame>> FindFrames(LPCWSTR pszNameOrTitle);
CComPtr<CFrame> FindFrame(LPCWSTR pszNameOrTitle);

// A visible element by its name or else its text; empty when there is none.
CElementRef Find(LPCWSTR pszNameOrText);
CElementRef FindIn(const Target& root, LPCWSTR pszNameOrText);

bool IsShown(const Target& target);
bool IsEnabled(const Target& target);
bool IsChecked(const Target& target);
std::wstring Text(const Target& target);
std::wstring Tooltip(const Target& target);

// The texts of the element and of all that is visible in it, in order.
std::vector<std::wstring> Texts(const Target& root);

void Hover(const Target& target);
void Unhover();
void Click(const Target& target);
void DoubleClick(const Target& target);
void RightClick(const Target& target);
void Scroll(const Target& target, int nNotchesDown);
void PressKey(const Target& frame, UINT uVirtualKey);

// Clicks the close button in the frame's caption.
void CloseFrame(const Target& frame);

// Of the menu that is open: the texts of its innermost level, and a choice such as {L"Tools", L"Options"}.
std::vector<std::wstring> MenuTexts();
void ChooseMenu(std::initializer_list<LPCWSTR> path);

// Both drop the list down. The first closes it again.
std::vector<std::wstring> DropDownTexts(const Target& comboBox);
void ChooseItem(const Target& comboBox, LPCWSTR pszText);

// The pixels that the window shows in an element's rectangle, child windows included.
struct Snapshot
{
    SIZE size{};
    std::vector<ARGB> pixels;

    ARGB At(int x, int y) const { return pixels.at(y * size.cx + x); }
    size_t Count(ARGB color) const;
    bool operator==(const Snapshot& other) const { return size.cx == other.size.cx && pixels == other.pixels; }
};

Snapshot Capture(const Target& target);

// Counted from the element's top left corner.
ARGB PixelAt(const Target& target, int x, int y);

// For a person to look at.
void SavePng(const Target& target, LPCWSTR pszPath);
} // namespace Ui
