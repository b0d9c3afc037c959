#pragma once

#include <hv/Element.h>

#include <richedit.h>
#include <richole.h>

#ifndef _WIN64
static_assert(sizeof(REOBJECT) == 56);
#endif
static_assert(sizeof(CHARFORMATW) == 92);

// The unit of a CHARFORMATW's height and of a paragraph's indents and spaces.
constexpr int kTwipsPerPoint = 20;

DECLARE_UUID(IHVRichEdit, "51A12AC0-46F0-4CB9-A6CC-BB88A0153DBF");
struct IHVRichEdit : IHVStandardElement
{
    // The format of all that the user types. A format without a size or without a mask is refused.
    STDMETHOD(GetCharFormat)(CHARFORMATW* pFormat) = 0;
    STDMETHOD(SetCharFormat)(const CHARFORMATW* pFormat) = 0;
};

// A picture in a rich edit. The mask says which fields are given, or asked for.
struct RichPicInfo
{
    enum Field : DWORD
    {
        Path = 0x01,
        Visible = 0x02,
        Kind = 0x04,
        Id = 0x08,
        CustomId = 0x10,
        CoreName = 0x20,
        CustomData = 0x40,
    };

    DWORD dwMask = 0;
    CZKStringW strPath;
    DWORD dwVisible = 1;
    DWORD dwKind = 0;
    GUID id{};
    GUID customId{};
    CZKStringW strCoreName;
    CComPtr<IZKData> spCustomData;
    DWORD dwWidth = 0;
    CZKStringW strShortcut;
    DWORD dwAnimated = 1;
    CComPtr<IZKData> spElemData;
    CComPtr<IUnknown> spReserved;
};

// The rich edit of a chat. An embedded object takes one position, and so does the end of a paragraph.
DECLARE_UUID(IChatRichEdit, "0F895987-CCDA-491B-A230-BC33D30C8E3E");
struct IChatRichEdit : IUnknown
{
    STDMETHOD(SendEditMessage)(UINT uMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) = 0;

    // An end of -1 is the end of the text.
    STDMETHOD(GetSel)(long* pnStart, long* pnEnd) = 0;
    STDMETHOD(SetSel)(long nStart, long nEnd) = 0;
    STDMETHOD(GetTextLength)(long* pnLength) = 0;

    // These three replace the selection.
    STDMETHOD(InsertFace)(int nIndex) = 0;
    STDMETHOD(InsertPicture)(const RichPicInfo* pInfo) = 0;
    STDMETHOD(Clear)() = 0;
};

// An embedded object that is part of a message.
DECLARE_UUID(IHostRichOleObject, "51032F96-C58C-4E41-B8DE-967D2680ADEB");
struct IHostRichOleObject : IOleObject
{
    STDMETHOD(RichCall)(UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(GetVisibleRect)(RECT* pRect) = 0;
    STDMETHOD(GetClipRelativeRect)(RECT* pRect) = 0;
};

// The text that an embedded object stands for.
DECLARE_UUID(IHostOleObjectText, "6D5E5652-3280-42AB-B587-B2746ACA9F50");
struct IHostOleObjectText : IUnknown
{
    STDMETHOD(GetText)(BSTR* pbsText) = 0;
};

DECLARE_UUID(IHostFaceOleObject, "87FDD4E9-11E0-4998-A458-E37A22534884");
struct IHostFaceOleObject : IUnknown
{
    STDMETHOD(GetFaceIndex)(int* pnIndex) = 0;
};

DECLARE_UUID(IHostPicOleObject, "EF26B03E-38ED-4536-92D8-0331A6A6FC6D");
struct IHostPicOleObject : IUnknown
{
    STDMETHOD(GetWidth)(int* pnWidth) = 0;
    STDMETHOD(GetPicInfo)(RichPicInfo* pInfo) = 0;
};

// An embedded object's extent. The screen's resolution is fixed for the life of a process, and slow to ask for.
inline SIZEL PixelsToHimetric(SIZE size)
{
    constexpr LONGLONG kHimetricPerInch = 2540;
    static const SIZE resolution = [] {
        const CScreenDC screen;
        return SIZE{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    }();
    return {static_cast<LONG>(size.cx * kHimetricPerInch / resolution.cx),
            static_cast<LONG>(size.cy * kHimetricPerInch / resolution.cy)};
}
