#pragma once

#include "ElementHelpers.h"

// One frame of the favourites dialogs, or none, with the pages that both dialogs show. Whatever concerns a frame that
// isn't open, or an element that its layout lacks, does nothing.
class CFavoriteFrame
{
public:
    // The name of an element of the kind I.
    template <class I>
    struct Child
    {
        LPCWSTR pszName;
    };

    CFavoriteFrame() = default;
    CFavoriteFrame(const CFavoriteFrame&) = delete;
    CFavoriteFrame& operator=(const CFavoriteFrame&) = delete;
    ~CFavoriteFrame() { Close(); }

    // Closes the frame that was open. The new one is hidden.
    bool Build(LPCWSTR pszLayout);
    bool IsOpen() const { return m_spFrame; }
    IHVDialogElement* Get() const { return m_spFrame; }

    // A new frame is centred first.
    void Present() const;
    void BringToFront() const;
    void Hide() const;

    void Close();

    // For a frame that has closed itself.
    void Drop() { m_spFrame.Release(); }

    template <class I>
    CComPtr<I> Find(Child<I> child) const
    {
        return FindChildElementAs<I>(m_spFrame, child.pszName);
    }

    void Show(auto child) const { Call(child, &IHVElement::SetVisible, TRUE); }
    void Hide(auto child) const { Call(child, &IHVElement::SetVisible, FALSE); }
    void SetText(auto child, LPCWSTR pszText) const { Call(child, &IHVElement::SetText, pszText); }
    void ClearTooltip(auto child) const { Call(child, &IHVElement::SetTooltip, L""); }

    void SetWaitingPage(LPCWSTR pszPrompt) const;
    void SetSuccessPage(LPCWSTR pszPrompt, LPCWSTR pszOkText) const;
    void SetFailurePage() const;

    // Beside the picture of the success or the failure page.
    void PlacePromptBesideIcon() const;

private:
    void Call(auto child, auto pfnOperation, auto... arguments) const
    {
        if (const auto spChild = Find(child))
            (spChild.Get()->*pfnOperation)(arguments...);
    }

    void SetPageSize() const;
    void ShowIcon(LPCWSTR pszPicture) const;

    CComPtr<IHVDialogElement> m_spFrame;
};

namespace FavoriteChild
{
constexpr CFavoriteFrame::Child<IHVButton> kOk{L"Ok_Btn"};
constexpr CFavoriteFrame::Child<IHVButton> kCancel{L"Cancel_Btn"};
constexpr CFavoriteFrame::Child<IHVRichText> kPrompt{L"DelPrompt_Rs"};
constexpr CFavoriteFrame::Child<IHVRichText> kNote{L"StaticRead"};
constexpr CFavoriteFrame::Child<IHVStatic> kOpenVip{L"OpenVip_static"};
constexpr CFavoriteFrame::Child<IHVImage> kIcon{L"AlertIcon"};
constexpr CFavoriteFrame::Child<IHVGifImage> kAnimation{L"gifUpLoad"};
} // namespace FavoriteChild
