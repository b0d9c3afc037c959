#pragma once

#include "ElementOf.h"

#include <hv/Controls.h>

#include <memory>

class CCaption;
class CFrameWindow;

// The root of a tree, in a window of its own. It is made hidden, and from OnCreate on it holds itself until it is
// closed. The parent given to OnCreate only says which frame owns it; a frame closes with its owner.
class HV_API CFrame : public CElementOf<IHVDialogElement>
{
public:
    enum class Kind
    {
        Dialog,  // has a caption
        Popup,   // has none, never takes the focus, and closes on a click elsewhere
        Overlay, // as a popup, but stays until it is closed
    };

    explicit CFrame(Kind kind = Kind::Dialog);
    ~CFrame();

    // Oldest first, hidden ones too.
    static std::vector<CComPtr<CFrame>> OpenFrames();

    // Closes every popup but the given frame and its owners.
    static void DismissPopups(CFrame* pKept = nullptr);

    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData* pData) override;
    STDMETHODIMP OnDestroy() override;
    STDMETHODIMP SetVisible(BOOL bVisible) override;
    STDMETHODIMP SetText(LPCWSTR pszText) override;

    // A frame's position and rectangle are those of its window on the screen.
    STDMETHODIMP SetPosition(int x, int y) override;
    STDMETHODIMP GetRect(RECT* pRect) override;

    STDMETHODIMP SetTitle(LPCWSTR pszTitle) override;
    STDMETHODIMP SetIcon(LPCWSTR pszPath) override;
    STDMETHODIMP SetTitleOffset(POINT ptOffset) override;
    STDMETHODIMP CenterWindow() override;
    STDMETHODIMP BringToFront() override;
    STDMETHODIMP ShowPopup(HWND hOwner, BOOL bCentered) override;

    // HVE_CLOSED carries "nResult". The caption's button closes with IDCANCEL.
    STDMETHODIMP Close(int nResult) override;

    // These show the frame next to something, and on its other side where the screen ends.
    void ShowAt(POINT ptScreen);
    void ShowBeside(const RECT& rcScreen);

    // A click on the opener then only dismisses the popup.
    void ShowBelow(CHostElement& opener);

    Kind GetKind() const { return m_kind; }
    HWND Window() const;

    // Dismisses the popups or clicks the element that has the key as its accelerator. A child window that has the
    // focus passes its keys on to this.
    bool PressKey(UINT uVirtualKey);

    // Sees each click on an element of the frame, after the element has.
    void SetClickObserver(std::function<void(CHostElement&, HVMessage&)> observer);
    void Click(CHostElement& element, POINT pt);

    // Brings every rectangle up to date now, and not only before the next painting.
    void UpdateLayout();

    CFrame* Frame() override { return this; }
    void OnProperties(const CProperties& properties) override;
    RECT Insets() const override;

private:
    friend class CHostElement;
    friend class CFrameWindow;
    friend class CPointer;

    void AnnounceClosing(int nResult);
    void Render(HCANVAS hCanvas);
    void ShowWithin(POINT ptWanted, POINT ptOtherwise);
    bool IsOrOwns(const CFrame* pFrame) const;
    static bool OpensPopup(const CHostElement* pElement);

    const Kind m_kind;
    std::unique_ptr<CFrameWindow> m_pWindow;
    CComPtr<CCaption> m_spCaption;
    CElementRef m_opener;
    std::function<void(CHostElement&, HVMessage&)> m_clickObserver;
    bool m_bLayoutStale = true;
    bool m_bClosing = false;
};
