/*
 * Generates a class SinkEvents<I, Sink> for each interface in the list, with overrides that hand
 * their arguments to Sink::Dispatch and name the event by its member pointer. EventTraits takes
 * the parameter types from that pointer, the SINK_LIST macros spell out parameters and arguments,
 * EVENT writes one override and SINK wraps the overrides in a class. Sink has to derive from the
 * generated class, since the overrides cast this to Sink. A new event needs its correct argument
 * count and the next line number of its interface.
 */
#pragma once

#include <basekit/Timer.h>
#include <chatkit/ChatEvents.h>
#include <com/Dispatch.h>
#include <hublink/PacketService.h>
#include <hv/WebElement.h>
#include <plugin/AccountServices.h>
#include <plugin/ContactServices.h>
#include <plugin/ItemPoints.h>
#include <plugin/Listeners.h>
#include <plugin/SkinServices.h>
#include <plugin/TipServices.h>
#include <plugin/WindowServices.h>

#include <tuple>

// The event interfaces that ComSink can serve. Each event is listed with its argument count and the line that its
// assertion record carries. An interface's lines are consecutive, so they also number its handlers.

template <class Event>
struct EventTraits;

// Clang takes an interface's operations for noexcept, and GCC doesn't.
template <class I, bool kNoExcept, class... Parameters>
struct EventTraits<HRESULT (STDMETHODCALLTYPE I::*)(Parameters...) noexcept(kNoExcept)>
{
    // The type of argument N, counted from 0: an event with two arguments has Parameter<0> and
    // Parameter<1>.
    template <size_t N>
    using Parameter = std::tuple_element_t<N, std::tuple<Parameters...>>;

    // The event's result and parameters on the owner's class, without STDMETHODCALLTYPE, so a
    // handler can be an ordinary member function.
    template <class Owner>
    using Handler = HRESULT (Owner::*)(Parameters...);
};

// Gets a parameter's type from the event alone, so the list below needs only a count and no
// signatures.
template <auto Event, size_t N>
using EventParameter = typename EventTraits<decltype(Event)>::template Parameter<N>;

// An empty type that differs for each event, even where two signatures are equal. LineOf is
// overloaded on it.
template <auto Event>
struct EventTag
{
};

// Implements the events of I by passing each to Sink::Dispatch.
template <class I, class Sink>
class SinkEvents;

// clang-format off
#define SINK_PARAMETER(event, n) EventParameter<&Interface::event, n> a##n
// Both item macros build the same name: for n = 1, SINK_PARAMETER declares a1 with its type and
// SINK_ARGUMENT passes a1 on.
#define SINK_ARGUMENT(event, n) a##n

// From two up, a list extends a shorter one: SINK_LIST_3(item, event) becomes item(event, 0),
// item(event, 1), item(event, 2). The empty list serves events without arguments.
#define SINK_LIST_0(item, event)
#define SINK_LIST_1(item, event) item(event, 0)
#define SINK_LIST_2(item, event) SINK_LIST_1(item, event), item(event, 1)
#define SINK_LIST_3(item, event) SINK_LIST_2(item, event), item(event, 2)
#define SINK_LIST_4(item, event) SINK_LIST_3(item, event), item(event, 3)
#define SINK_LIST_5(item, event) SINK_LIST_4(item, event), item(event, 4)
#define SINK_LIST_6(item, event) SINK_LIST_5(item, event), item(event, 5)
// Adds two items to the list of six, as there is no list of seven. An event with a count that has
// no macro here doesn't compile until one is added.
#define SINK_LIST_8(item, event) SINK_LIST_6(item, event), item(event, 6), item(event, 7)

// EVENT(OnTimeout, 1, 61) yields a LineOf overload that returns 61 and an override that calls
// Dispatch<&ICSReplyEvents::OnTimeout>(a0). A wrong count fails to compile: with too few
// parameters the override matches no virtual function, and with too many the tuple has no such
// element.
#define EVENT(event, count, line)                                                                                      \
    static constexpr int LineOf(EventTag<&Interface::event>) { return line; }                                          \
    STDMETHODIMP event(SINK_LIST_##count(SINK_PARAMETER, event)) override                                              \
    {                                                                                                                  \
        return static_cast<Sink*>(this)->template Dispatch<&Interface::event>(SINK_LIST_##count(SINK_ARGUMENT, event));\
    }

// An interface derived from IDispatch gets IDispatchImpl<I> as its base, and another is derived
// from directly. The first and last line must enclose the listed events exactly: ISkinEvents, 480
// to 484, has five.
#define SINK(I, firstLine, lastLine, ...)                                                                              \
    template <class Sink>                                                                                              \
    class SinkEvents<I, Sink> : public std::conditional_t<std::derived_from<I, IDispatch>, IDispatchImpl<I>, I>        \
    {                                                                                                                  \
      public:                                                                                                          \
        using Interface = I;                                                                                           \
        static constexpr int kFirstLine = firstLine;                                                                   \
        static constexpr int kLastLine = lastLine;                                                                     \
        __VA_ARGS__                                                                                                    \
    }

// Line numbers are unique only within an interface: OnRecvReply here and OnAsyncCallback below
// both have 60.
SINK(ICSReplyEvents, 60, 61,
    EVENT(OnRecvReply, 2, 60)
    EVENT(OnTimeout, 1, 61));
SINK(ISysMsgEvents, 41, 41,
    EVENT(OnSysMsg, 3, 41));
SINK(IIMContactEvents, 605, 607,
    EVENT(OnVASFlagUpdate, 2, 605)
    EVENT(OnIMContactEvent2, 3, 606)
    EVENT(OnAllIMContactInfoUpdatedEvt, 3, 607));
SINK(IIMContactFlagEvents, 24, 26,
    EVENT(OnIMContactFlagEvent1, 3, 24)
    EVENT(OnIMContactFlagFinish, 3, 25)
    EVENT(OnIMContactFlagEvent3, 3, 26));
SINK(IZKAsyncCallback, 60, 60,
    EVENT(OnAsyncCallback, 1, 60));
SINK(IZKTimerCallback, 52, 52,
    EVENT(OnTimer, 1, 52));
SINK(IZKIdleCallback, 56, 56,
    EVENT(OnIdle, 1, 56));
SINK(IAIOAdornEvents, 374, 374,
    EVENT(OnChatWindowAdornment, 4, 374));
SINK(IInfoCardAdornEvents, 47, 47,
    EVENT(OnInfoCardAdornment, 2, 47));
SINK(IMiniCardAdornEvents, 178, 178,
    EVENT(OnMiniCardAdornment, 2, 178));
SINK(IAdornChangeListener, 71, 72,
    EVENT(OnAdornChangeEvt, 2, 71)
    EVENT(OnDataFetchedEvt, 2, 72));
SINK(IAIOStateEvents, 451, 461,
    EVENT(OnAIOStateEvent1, 0, 451)
    EVENT(OnAIOStateEvent2, 2, 452)
    EVENT(OnAIOStateEvent3, 0, 453)
    EVENT(OnAIOStateEvent4, 3, 454)
    EVENT(OnAIOStateEvent5, 2, 455)
    EVENT(OnAIOStateEvent6, 1, 456)
    EVENT(OnAIOStateEvent7, 3, 457)
    EVENT(OnAIOStateEvent8, 3, 458)
    EVENT(OnAIOStateEvent9, 2, 459)
    EVENT(OnAIOStateEvent10, 0, 460)
    EVENT(OnSuppressAdornment, 1, 461));
SINK(ISkinEvents, 480, 484,
    EVENT(OnApplySkin, 1, 480)
    EVENT(OnSkinTimeStamp, 1, 481)
    EVENT(OnUploadSkinInfo, 1, 482)
    EVENT(OnOpenAdornSetting, 1, 483)
    EVENT(OnRefreshSkinPicture, 1, 484));
SINK(IExtItemEvents, 98, 100,
    EVENT(OnGetItemProperties, 4, 98)
    EVENT(OnCreateItem, 5, 99)
    EVENT(OnItemCommand, 4, 100));
SINK(IHVEventListener, 51, 51,
    EVENT(OnEvent, 3, 51));
SINK(IHVDetachListener, 294, 294,
    EVENT(OnDetach, 1, 294));
SINK(IHVMessageListener, 121, 122,
    EVENT(OnMessage, 6, 121)
    EVENT(OnMessage2, 6, 122));
// Invoke and GetIDsOfNames are listed like other events, so they too reach Sink::Dispatch.
// Invoke's eight arguments are what SINK_LIST_8 is for.
SINK(IHVWebExternal, 69, 77,
    EVENT(OnWebExternalEvent3, 0, 69)
    EVENT(OnWebExternalEvent4, 4, 70)
    EVENT(OnWebExternalEvent5, 0, 71)
    EVENT(OnWebExternalEvent6, 0, 72)
    EVENT(OnWebExternalEvent7, 0, 73)
    EVENT(OnWebExternalEvent8, 2, 74)
    EVENT(OnWebExternalEvent9, 0, 75)
    EVENT(Invoke, 8, 76)
    EVENT(GetIDsOfNames, 5, 77));
SINK(IAdornChangeResultEvents, 37, 37,
    EVENT(OnAdornChangeResult, 2, 37));
SINK(IChatSysTabEvents, 26, 28,
    EVENT(OnRequestTabValue, 3, 26)
    EVENT(OnChatSysTabEvent2, 2, 27)
    EVENT(OnSysTabButtonHiddenOrShow, 2, 28));
SINK(IYMChatFrameEvents, 320, 320,
    EVENT(OnYMChatFrameEvent, 3, 320));
SINK(IChatFrameEvents, 290, 291,
    EVENT(OnChatFrameEvent, 3, 290)
    EVENT(OnChatFrameEvent2, 3, 291));
SINK(ILoginCompleteEvents, 15, 15,
    EVENT(OnFinalLoginOk, 1, 15));
SINK(ICustomFontChangeListener, 26, 27,
    EVENT(OnChangeCustomFont, 2, 26)
    EVENT(OnApplyCustomFont, 2, 27));
SINK(ITipWindowEvents, 48, 51,
    EVENT(OnTipWindowBuild, 2, 48)
    EVENT(OnTipWindowDestroyed, 2, 49)
    EVENT(OnTipWindowClick, 4, 50)
    EVENT(OnTipWindowEvent4, 2, 51));
SINK(FlagBitsProviderEvents, 38, 39,
    EVENT(OnQueryFlagBits, 1, 38)
    EVENT(OnFlagBitsEvent2, 1, 39));
SINK(VipLevelChangeEvents, 27, 27,
    EVENT(OnVipLevelChanged, 2, 27));
// clang-format on

#undef SINK
#undef EVENT
