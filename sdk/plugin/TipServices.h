#pragma once

#include <hv/Controls.h>

DECLARE_UUID(ITipWindowEvents, "2C96683F-5771-491B-B49E-B131CE3E515B");
struct ITipWindowEvents : IUnknown
{
    STDMETHOD(OnTipWindowBuild)(IHVDialogElement* pFrame, IZKData* pData) = 0;
    STDMETHOD(OnTipWindowDestroyed)(IHVDialogElement* pFrame, IZKData* pData) = 0;
    STDMETHOD(OnTipWindowClick)(IHVDialogElement* pFrame, IZKData* pData, LPCWSTR pszElement, HVMessage* pMessage) = 0;
    STDMETHOD(OnTipWindowEvent4)(UINT_PTR, UINT_PTR) = 0;
};

// Small windows that rise in a corner of the screen.
DECLARE_UUID(ITipsService, "D3301FA6-72DF-4359-8732-75F0A87BAD64");
struct ITipsService : IUnknown
{
    // The window is built through the sink. It closes by itself after the data's "dwAutoShowTime" seconds, but not
    // while the pointer rests on it.
    STDMETHOD(OpenTipWindow)(ITipWindowEvents* pSink, IZKData* pData, LPCWSTR pszType, DWORD, DWORD, DWORD) = 0;

    // Shows the window at a position from 1 to 10.
    STDMETHOD(SetTipWindowPosition)(IHVDialogElement* pFrame, DWORD dwFlags, int nPosition) = 0;
};

// The place in a tip where the host may attach a tag.
DECLARE_UUID(IHVTagElement, "93154F5C-A602-4F3A-9C62-A69C4EF2393C");
struct IHVTagElement : IHVStandardElement
{
};

// Of an attached tag, with "bHidden".
constexpr int kTipTagChanged = 0x10001;

DECLARE_UUID(ITipTagService, "3A1B3EA4-09D4-4C42-8846-9C499E3C05A3");
struct ITipTagService : IUnknown
{
    // The data names the reports "strBigT_PopTag" and "strBigT_Click", and receives "bHidden".
    STDMETHOD(AttachTipTag)(IHVTagElement* pHolder, IHVElement** ppTag, IZKData* pData) = 0;
};

DECLARE_UUID(IPersonalImage, "0E7B52D9-A418-4C36-9FB0-D63C1875A2E4");
struct IPersonalImage : IUnknown
{
    STDMETHOD(Show)(int nShowCommand) = 0;
};

DECLARE_UUID(IPersonalImageService, "C5D96646-1500-4B84-A79A-19C86C960335");
struct IPersonalImageService : IUnknown
{
    STDMETHOD(LoadPersonalImage)(DWORD dwUin, IHVElement* pHolder, int nSize, IPersonalImage** ppImage) = 0;
};
