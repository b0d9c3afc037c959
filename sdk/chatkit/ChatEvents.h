#pragma once

#include <chatkit/ChatSession.h>

enum ChatFrameEventId : DWORD
{
    CF_Activated = 4,
    CF_PostGetSendMsg = 7,    // "iMsgPack", about to be sent; "interfaceRichEdit", not yet emptied
    CF_Opened = 15,           // "nChatFrameType"
    CF_Closed = 16,           // "nChatFrameType"
    CF_TextChangeInEdit = 36, // "nChatType", "interfaceRichEdit"
};

DECLARE_UUID(IChatFrameEvents, "D5A768FA-E015-4C0B-967A-82A208EA765D");
struct IChatFrameEvents : IUnknown
{
    STDMETHOD(OnChatFrameEvent)(DWORD dwUin, DWORD dwEvent, IZKData* pData) = 0;
    STDMETHOD(OnChatFrameEvent2)(DWORD dwUin, DWORD dwEvent, IZKData* pData) = 0;
};

enum YMChatFrameEventId : DWORD
{
    CFE_RequestCharFormat = 500,
    CFE_BeforeShowMsgInShowMsgFrame = 504, // "iMsgPack", which may be rewritten; "iMsgData" with "bSelfMsg"
};

DECLARE_UUID(IYMChatFrameEvents, "149A2242-434A-41A2-AC67-647DFB861430");
struct IYMChatFrameEvents : IUnknown
{
    STDMETHOD(OnYMChatFrameEvent)(IYMChatFrameType* pFrameType, DWORD dwEvent, IZKData* pData) = 0;
};

// The tab that a plug-in adds above the input box, at SetFontTabPoint.
DECLARE_UUID(IChatSysTabEvents, "BE85F4CD-3628-48E7-9D1D-A1FEEE277DDD");
struct IChatSysTabEvents : IUnknown
{
    // Whether the tab is to be open in a new chat window.
    STDMETHOD(OnRequestTabValue)(const GUID* pTab, DWORD* pdwValue, IHVElement* pInputBox) = 0;
    STDMETHOD(OnChatSysTabEvent2)(UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnSysTabButtonHiddenOrShow)(IHVElement* pInputBox, BOOL bShow) = 0;
};

// Asked when a chat window opens, and again whenever the background of its style is set on it.
DECLARE_UUID(IAIOAdornEvents, "13D4FEFA-CD77-4CB2-8D98-83598192FD35");
struct IAIOAdornEvents : IUnknown
{
    // The answer is an IHVBackground, or null for none.
    STDMETHOD(OnChatWindowAdornment)(DWORD dwUin, IUnknown* pFrame, UINT_PTR, IUnknown** ppBackground) = 0;
};

DECLARE_UUID(IAIOStateEvents, "0E60C3F6-22FB-4263-9D80-B4D072B89752");
struct IAIOStateEvents : IUnknown
{
    STDMETHOD(OnAIOStateEvent1)() = 0;
    STDMETHOD(OnAIOStateEvent2)(UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent3)() = 0;
    STDMETHOD(OnAIOStateEvent4)(UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent5)(UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent6)(UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent7)(UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent8)(UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent9)(UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAIOStateEvent10)() = 0;
    STDMETHOD(OnSuppressAdornment)(DWORD dwSuppress) = 0;
};
