#pragma once

#include <hv/Element.h>

// A frame with a caption, in a window of its own. It is made hidden, and lives until it is closed.
DECLARE_UUID(IHVDialogElement, "5EF9D731-6286-480C-9084-7EED19371A70");
struct IHVDialogElement : IHVStandardElement
{
    STDMETHOD(SetTitle)(LPCWSTR pszTitle) = 0;
    STDMETHOD(SetIcon)(LPCWSTR pszPath) = 0;

    // Moves the icon and the title from their usual place.
    STDMETHOD(SetTitleOffset)(POINT ptOffset) = 0;
    STDMETHOD(CenterWindow)() = 0;
    STDMETHOD(BringToFront)() = 0;

    // Shows the frame above its owner, and returns at once.
    STDMETHOD(ShowPopup)(HWND hOwner, BOOL bCentered) = 0;

    // Fires HVE_CLOSED and destroys the frame, both before it returns.
    STDMETHOD(Close)(int nResult) = 0;
};

DECLARE_UUID(IHVButton, "70551436-19C4-4F25-BFC8-322D86AE1A9C");
struct IHVButton : IHVStandardElement
{
    STDMETHOD(SetImage)(LPCWSTR pszPath) = 0;
};

DECLARE_UUID(IHVCheckButton, "A51E769A-A00A-4164-93C4-E4042A97B3ED");
struct IHVCheckButton : IHVStandardElement
{
    STDMETHOD(GetCheck)(BOOL* pbChecked) = 0;
    STDMETHOD(SetCheck)(BOOL bChecked) = 0;
};

DECLARE_UUID(IHVStatic, "CEE5ADED-CDE8-4977-AB89-F83DD988F4B2");
struct IHVStatic : IHVStandardElement
{
    STDMETHOD(SetTextColor)(ARGB color) = 0;
    STDMETHOD(SetSmoothText)(VARIANT_BOOL bSmooth) = 0;
    STDMETHOD(SetMaxLines)(int nLines) = 0;
};

// A text that wraps over as many lines as it needs.
DECLARE_UUID(IHVRichText, "8120B592-654D-4F3D-82EF-0BF35DAA0943");
struct IHVRichText : IHVStandardElement
{
};

// A text that is a link: a click fires HVE_CLICKED, and HVE_LABEL_CLICKED with the label that its layout gives it.
DECLARE_UUID(IHVRichTextLink, "84C8769A-EEBB-4304-BC37-1420E5766AE9");
struct IHVRichTextLink : IHVStandardElement
{
};

DECLARE_UUID(IHVImage, "A280366E-B916-4930-9027-24D7F60134F3");
struct IHVImage : IHVStandardElement
{
    STDMETHOD(SetImage)(LPCWSTR pszPath) = 0;
};

DECLARE_UUID(IHVGifImage, "E24F8CBD-ADFB-468B-BB54-F4301E5C6531");
struct IHVGifImage : IHVStandardElement
{
    STDMETHOD(SetImage)(LPCWSTR pszPath) = 0;
};

// A row of a list: a picture and a text. The second picture plays in place of the first under the pointer.
DECLARE_UUID(HostListItem, "5A1B3A40-1618-42D7-9609-EE66DA0F0943");
struct HostListItem : IHVStandardElement
{
    STDMETHOD(SetPicture)(HostImageElement* pPicture) = 0;
    STDMETHOD(SetSecondPicture)(HostAnimatedImage* pPicture) = 0;
};

DECLARE_UUID(IHVListBox, "C2E47A19-6B3D-4D85-9F10-84A5B7D3E6C2");
struct IHVListBox : IHVStandardElement
{
    STDMETHOD(SetItemHeight)(int nHeight) = 0;
    STDMETHOD(AppendItem)(HostListItem* pItem) = 0;
};

// Shows its own text, which a choice doesn't change, and fires HVE_SELECTION_MADE.
DECLARE_UUID(IHVComboBox, "E38394B6-6763-4CE6-ADA2-0D2AA1BF28F5");
struct IHVComboBox : IHVStandardElement
{
    STDMETHOD(GetSelectedItem)(IHVElement** ppItem) = 0;
    STDMETHOD(RemoveAllItems)() = 0;

    // The list doesn't drop down between these two.
    STDMETHOD(BeginUpdate)() = 0;
    STDMETHOD(EndUpdate)() = 0;
    STDMETHOD(GetDropList)(IHVListBox** ppList) = 0;
};
