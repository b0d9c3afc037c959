#pragma once

// The operations of the element interfaces, in table order. Each list yields both an interface (Element.h) and the
// forwarders of an element that wraps another, so the two can't drift apart.
//
// OP(name, parameters, arguments) is an operation in use. SLOT, with the same three, keeps the place and the shape
// of one that nobody here calls.

// clang-format off
#define HV_SLOT_0(SLOT, n)    SLOT(Reserved##n, (), ())
#define HV_SLOT_1(SLOT, n)    SLOT(Reserved##n, (UINT_PTR a), (a))
#define HV_SLOT_2(SLOT, n)    SLOT(Reserved##n, (UINT_PTR a, UINT_PTR b), (a, b))
#define HV_SLOT_3(SLOT, n)    SLOT(Reserved##n, (UINT_PTR a, UINT_PTR b, UINT_PTR c), (a, b, c))
#define HV_SLOT_5(SLOT, n)    SLOT(Reserved##n, (UINT_PTR a, UINT_PTR b, UINT_PTR c, UINT_PTR d, UINT_PTR e), (a, b, c, d, e))
#define HV_SLOT_6(SLOT, n)    SLOT(Reserved##n, (UINT_PTR a, UINT_PTR b, UINT_PTR c, UINT_PTR d, UINT_PTR e, UINT_PTR f), (a, b, c, d, e, f))
#define HV_SLOT_BYTE(SLOT, n) SLOT(Reserved##n, (BYTE a), (a))
#define HV_SLOT_RECT(SLOT, n) SLOT(Reserved##n, (RECT a), (a))

// HV_X4(HV_SLOT_1, SLOT, n) is four slots of one argument.
#define HV_X2(shape, SLOT, n)  shape(SLOT, n##0) shape(SLOT, n##1)
#define HV_X4(shape, SLOT, n)  HV_X2(shape, SLOT, n##0) HV_X2(shape, SLOT, n##1)
#define HV_X8(shape, SLOT, n)  HV_X4(shape, SLOT, n##0) HV_X4(shape, SLOT, n##1)
#define HV_X16(shape, SLOT, n) HV_X8(shape, SLOT, n##0) HV_X8(shape, SLOT, n##1)
#define HV_X64(shape, SLOT, n) HV_X16(shape, SLOT, n##0) HV_X16(shape, SLOT, n##1) HV_X16(shape, SLOT, n##2) HV_X16(shape, SLOT, n##3)

#define HV_ELEMENT_BASE_OPERATIONS(OP, SLOT)                                                                           \
    /* Puts the element into the parent, which holds it until it is destroyed. */                                      \
    OP(OnCreate,             (IHVElement* pParent, IZKData* pData),    (pParent, pData))                               \
    /* Destroys the children, tells the detach listeners, drops all listeners and leaves the parent. */                \
    OP(OnDestroy,            (),                                       ())                                             \
    /* The object that wraps this element and stands for it everywhere. It is not held, nor called yet. */             \
    OP(SetOuterElement,      (IHVElement* pOuter),                     (pOuter))                                       \
    /* Gives the element the properties of a layout node, an IZKData. */                                               \
    OP(ApplyValue,           (UINT_PTR nValue),                        (nValue))                                       \
    /* The first descendant of that name. */                                                                           \
    OP(FindChildByName,      (LPCWSTR pszName, IHVElement** ppChild),  (pszName, ppChild))                             \
    OP(AddDetachListener,    (IHVDetachListener* pListener),           (pListener))                                    \
    OP(RemoveDetachListener, (IHVDetachListener* pListener),           (pListener))                                    \
    OP(GetFrame,             (IUnknown** ppFrame),                     (ppFrame))                                      \
    OP(SetName,              (LPCWSTR pszName),                        (pszName))                                      \
    OP(GetName,              (BSTR* pbsName),                          (pbsName))                                      \
    OP(SetUserData,          (IZKData* pData),                         (pData))                                        \
    OP(GetUserData,          (IZKData** ppData),                       (ppData))                                       \
    HV_X4(HV_SLOT_0, SLOT, BaseA)                                                                                      \
    HV_X8(HV_SLOT_1, SLOT, BaseB)                                                                                      \
    HV_X4(HV_SLOT_2, SLOT, BaseC)

#define HV_ELEMENT_EX_OPERATIONS(OP, SLOT)                                                                             \
    OP(SetVisible,           (BOOL bVisible),                          (bVisible))                                     \
    OP(IsVisible,            (BOOL* pbVisible),                        (pbVisible))                                    \
    OP(SetDisabled,          (BOOL bDisabled),                         (bDisabled))                                    \
    OP(SetText,              (LPCWSTR pszText),                        (pszText))                                      \
    OP(GetText,              (BSTR* pbsText),                          (pbsText))                                      \
    OP(SetTooltip,           (LPCWSTR pszText),                        (pszText))                                      \
    HV_X2(HV_SLOT_1, SLOT, ExText)                                                                                     \
    OP(SetCursorStyle,       (LPCWSTR pszCursor),                      (pszCursor))                                    \
    OP(EnableMouse,          (BOOL bEnable),                           (bEnable))                                      \
    /* With kNotifyVisibility the message listeners get HVM_VISIBILITY. */                                             \
    OP(SetNotifyMode,        (int nMode),                              (nMode))                                        \
    OP(SetStyle,             (LPCWSTR pszStyle),                       (pszStyle))                                     \
    OP(SetBackgroundElement, (IHVBackground* pBackground),             (pBackground))                                  \
    OP(GetBackgroundElement, (IHVBackground** ppBackground),           (ppBackground))                                 \
    OP(Refresh,              (BOOL bAtOnce),                           (bAtOnce))                                      \
    /* The side or corner of the parent that the element keeps to, such as "TOPRIGHT". */                              \
    OP(SetAnchor,            (LPCWSTR pszAnchor),                      (pszAnchor))                                    \
    OP(SetLayoutStyle,       (int nStyle),                             (nStyle))                                       \
    OP(SetMargin,            (RECT rcMargin),                          (rcMargin))                                     \
    /* In the parent's coordinates; a frame's size is that of its content. */                                          \
    OP(SetSize,              (int nWidth, int nHeight),                (nWidth, nHeight))                              \
    OP(SetPosition,          (int x, int y),                           (x, y))                                         \
    OP(GetRect,              (RECT* pRect),                            (pRect))                                        \
    /* In the client coordinates of the frame's window. */                                                             \
    OP(GetFrameRect,         (RECT* pRect),                            (pRect))                                        \
    OP(GetWindowHandle,      (HWND* phWnd),                            (phWnd))                                        \
    HV_X4(HV_SLOT_0, SLOT, ExA) HV_SLOT_0(SLOT, ExB)                                                                   \
    HV_X64(HV_SLOT_1, SLOT, ExC) HV_X16(HV_SLOT_1, SLOT, ExD) HV_X2(HV_SLOT_1, SLOT, ExE) HV_SLOT_1(SLOT, ExF)         \
    HV_X2(HV_SLOT_BYTE, SLOT, ExG) HV_SLOT_BYTE(SLOT, ExH)                                                             \
    HV_X4(HV_SLOT_2, SLOT, ExI)                                                                                        \
    HV_SLOT_3(SLOT, ExJ)                                                                                               \
    HV_X4(HV_SLOT_RECT, SLOT, ExK)

#define HV_STANDARD_ELEMENT_OPERATIONS(OP, SLOT)                                                                       \
    HV_X2(HV_SLOT_0, SLOT, StdA) HV_SLOT_0(SLOT, StdB)                                                                 \
    HV_X16(HV_SLOT_1, SLOT, StdC) HV_X8(HV_SLOT_1, SLOT, StdD) HV_SLOT_1(SLOT, StdE)                                   \
    HV_X2(HV_SLOT_2, SLOT, StdF)                                                                                       \
    HV_X2(HV_SLOT_3, SLOT, StdG)

#define HV_MESSAGE_SOURCE_OPERATIONS(OP, SLOT)                                                                         \
    OP(AddMessageListener,    (IHVMessageListener* pListener),         (pListener))                                    \
    OP(RemoveMessageListener, (IHVMessageListener* pListener),         (pListener))                                    \
    HV_SLOT_0(SLOT, MessageA)                                                                                          \
    HV_X2(HV_SLOT_6, SLOT, MessageB)

#define HV_MESSAGE_HOOK_OPERATIONS(OP, SLOT)                                                                           \
    /* Every message for the element comes through here; the element's own handling is this operation's default. */   \
    OP(OnMessageHook, (IHVFrame* pFrame, HVMessage* pMessage, UINT_PTR a, UINT_PTR b, UINT_PTR c),                     \
                      (pFrame, pMessage, a, b, c))                                                                     \
    HV_SLOT_5(SLOT, Hook)

#define HV_EVENT_SOURCE_OPERATIONS(OP, SLOT)                                                                           \
    /* Adding a listener twice for one event adds it once. */                                                          \
    OP(AddEventListener,     (int nEvent, IHVEventListener* pListener), (nEvent, pListener))                           \
    HV_SLOT_3(SLOT, EventA)                                                                                            \
    OP(RemoveEventListener,  (IHVEventListener* pListener),            (pListener))                                    \
    OP(FireEvent,            (int nEvent, IZKData* pData),             (nEvent, pData))                                \
    HV_X2(HV_SLOT_1, SLOT, EventB) HV_SLOT_1(SLOT, EventC)                                                             \
    HV_SLOT_0(SLOT, EventD)                                                                                            \
    HV_SLOT_2(SLOT, EventE)
// clang-format on
