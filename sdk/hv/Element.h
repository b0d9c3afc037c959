#pragma once

#include <basekit/Data.h>
#include <hv/ElementOperations.h>
#include <hv/Graphics.h>

DECLARE_UUID(IHVElementBase, "A1767715-E4D9-464D-B62A-57142C58B9EE");
DECLARE_UUID(IHVElementEx, "A5DFF81A-B003-4967-A286-87EB38041C7C");
DECLARE_UUID(IHVStandardElement, "0BFBD0C8-507B-46DC-BC8C-D68AF3BAF298");
DECLARE_UUID(IHVMessageSource, "85675A56-F6F5-4D26-8334-888FF31DDE43");
DECLARE_UUID(IHVMessageHook, "24A92AD1-D975-4DA9-91B8-9E9DA9EA9C3B");
DECLARE_UUID(IHVEventSource, "6CCBBC7B-5C0A-49AA-B199-6733FDCD7DD4");

// An element has one main interface pointer, which is every interface of the chain and its typed interface too.
// A frame is the element at the root of a window.
using IHVElement = IHVElementEx;
using IHVFrame = IHVElementEx;

enum HVEvent
{
    HVE_LINK_CLICKED = 1,        // of a text with a link's style
    HVE_CHECK_CHANGED = 0x160,   // by the user
    HVE_SELECTION_MADE = 0x188,  // by the user
    HVE_LABEL_CLICKED = 0x2C0,   // of a link inside a text, named by "strLabel"
    HVE_CLOSED = 0x1002,         // of a frame, before its elements are destroyed
    HVE_CLICKED = 0x1003,        // of any element that takes the mouse
    HVE_BACKGROUND_SET = 0x1010, // on every SetBackgroundElement
};

enum HVMessageId : UINT
{
    HVM_MOUSE_ENTER = 102, // the pointer has come over the element or one of its descendants
    HVM_MOUSE_LEAVE = 103,
    HVM_CLICK = 109,
    HVM_PAINT = 901,        // lParam: an HCANVAS whose origin is the element's top left corner
    HVM_VISIBILITY = 0x454, // lParam: 0 when the element is shown, 1 when it is hidden
};

struct HVMessage
{
    UINT uMessage;
    POINT pt;
    UINT_PTR wParam;
    UINT_PTR lParam;
};

constexpr int kNotifyVisibility = 1;

// The element is as large as its content.
constexpr int kLayoutFitContent = 11;

DECLARE_UUID(IHVEventListener, "78B5F698-78D3-46F0-8834-E70176D03440");
struct IHVEventListener : IDispatch
{
    STDMETHOD(OnEvent)(int nEvent, IUnknown* pSource, IZKData* pParam) = 0;
};

DECLARE_UUID(IHVDetachListener, "F830282F-3599-42C2-83D6-D3F94849F08B");
struct IHVDetachListener : IDispatch
{
    STDMETHOD(OnDetach)(IHVElement* pElement) = 0;
};

DECLARE_UUID(IHVMessageListener, "EC31A64F-0B54-4FCA-A0E2-0745503C6078");
struct IHVMessageListener : IDispatch
{
    STDMETHOD(OnMessage)(IHVElement* pElement, HVMessage* pMessage, UINT_PTR, UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnMessage2)(IHVElement* pElement, HVMessage* pMessage, UINT_PTR, UINT_PTR, UINT_PTR, UINT_PTR) = 0;
};

// clang-format off
#define HV_DECLARE(name, parameters, arguments) STDMETHOD(name) parameters = 0;
#define HV_RESERVE(name, parameters, arguments) STDMETHOD(name) parameters { return NotImplemented arguments; }

inline HRESULT NotImplemented(const auto&...) { return E_NOTIMPL; }

struct IHVElementBase     : IDispatch      { HV_ELEMENT_BASE_OPERATIONS(HV_DECLARE, HV_RESERVE) };
struct IHVElementEx       : IHVElementBase { HV_ELEMENT_EX_OPERATIONS(HV_DECLARE, HV_RESERVE) };
struct IHVStandardElement : IHVElementEx   { HV_STANDARD_ELEMENT_OPERATIONS(HV_DECLARE, HV_RESERVE) };
struct IHVMessageSource   : IDispatch      { HV_MESSAGE_SOURCE_OPERATIONS(HV_DECLARE, HV_RESERVE) };
struct IHVMessageHook     : IDispatch      { HV_MESSAGE_HOOK_OPERATIONS(HV_DECLARE, HV_RESERVE) };
struct IHVEventSource     : IDispatch      { HV_EVENT_SOURCE_OPERATIONS(HV_DECLARE, HV_RESERVE) };

// A plug-in and a host that disagree on a count would call each other's operations by the wrong places.
#define HV_COUNT(...) +1
static_assert(HV_ELEMENT_BASE_OPERATIONS(HV_COUNT, HV_COUNT) == 28);
static_assert(HV_ELEMENT_EX_OPERATIONS(HV_COUNT, HV_COUNT) == 123);
static_assert(HV_STANDARD_ELEMENT_OPERATIONS(HV_COUNT, HV_COUNT) == 32);
static_assert(HV_MESSAGE_SOURCE_OPERATIONS(HV_COUNT, HV_COUNT) == 5);
static_assert(HV_MESSAGE_HOOK_OPERATIONS(HV_COUNT, HV_COUNT) == 2);
static_assert(HV_EVENT_SOURCE_OPERATIONS(HV_COUNT, HV_COUNT) == 9);
// clang-format on

#undef HV_COUNT
#undef HV_RESERVE
#undef HV_DECLARE
