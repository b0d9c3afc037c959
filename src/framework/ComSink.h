#pragma once

#include "SinkEvents.h"

#include <array>
#include <bit>
#include <initializer_list>
#include <new>
#include <typeinfo>

// Writes the assertion record for an event that has come after its owner was gone.
void LogOwnerlessEvent(const std::type_info& owner, int nLine);

// Passes the events of I to member functions of an owner T, which it doesn't hold. Whoever the sink is handed to
// does hold the sink, so it can outlive its owner; an event without an owner or a handler answers 0.
template <class T, class I>
class ComSink : public SinkEvents<I, ComSink<T, I>>, public CComObjectRootEx<CComMultiThreadModel>
{
    using Events = SinkEvents<I, ComSink>;

    template <auto Event>
    using Handler = typename EventTraits<decltype(Event)>::template Handler<T>;

public:
    using Interfaces = std::conditional_t<std::derived_from<I, IDispatch>, InterfaceMap<I, IDispatch>, InterfaceMap<I>>;

    void SetOwner(T* pOwner) { m_pOwner = pOwner; }

    // m_timerSink->SetHandler<&IZKTimerCallback::OnTimer>(&CAdornSlideBtn::OnTimer);
    template <auto Event>
    void SetHandler(Handler<Event> pfnHandler)
    {
        HandlerOf<Event>() = std::bit_cast<AnyHandler>(pfnHandler);
    }

    void ResetHandler() { m_handlers.front() = nullptr; }
    void ClearHandlers() { m_handlers = {}; }

private:
    friend Events;
    using AnyHandler = void (T::*)();

    template <auto Event>
    AnyHandler& HandlerOf()
    {
        return std::get<Events::LineOf(EventTag<Event>()) - Events::kFirstLine>(m_handlers);
    }

    // The handler may destroy the owner, and the sink with it. Running out of memory is an answer here: an exception
    // can't pass through the host's frames.
    template <auto Event, class... Args>
    HRESULT Dispatch(const Args&... args)
    try
    {
        if (!m_pOwner)
        {
            LogOwnerlessEvent(typeid(T), Events::LineOf(EventTag<Event>()));
            return S_OK;
        }

        const auto pfnHandler = std::bit_cast<Handler<Event>>(HandlerOf<Event>());
        return pfnHandler ? (m_pOwner->*pfnHandler)(args...) : S_OK;
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }

    T* m_pOwner = nullptr;
    std::array<AnyHandler, Events::kLastLine - Events::kFirstLine + 1> m_handlers{};
};

// The owner's member that makes a sink, and detaches it when the owner goes.
template <class T, class I>
class ComSinkHolder
{
public:
    explicit ComSinkHolder(T* pOwner) { m_spSink->SetOwner(pOwner); }
    ComSinkHolder(const ComSinkHolder&) = delete;
    ComSinkHolder& operator=(const ComSinkHolder&) = delete;

    ~ComSinkHolder()
    {
        m_spSink->SetOwner(nullptr);
        m_spSink->ClearHandlers();
    }

    ComSink<T, I>* operator->() const { return m_spSink; }
    operator I*() const { return m_spSink; }

private:
    const CComPtr<ComSink<T, I>> m_spSink = CComObjectNoLock<ComSink<T, I>>::Create();
};

template <class... Holders>
void ClearHandlers(const Holders&... holders)
{
    (holders->ClearHandlers(), ...);
}

struct SinkOffer
{
    const GUID& pointId;
    IUnknown* pSink;
};

// The body of a GetEventSink. For a point that isn't offered the answer is hrOtherwise and the output is left alone.
HRESULT OfferSinks(REFGUID pointId, IUnknown** ppSink, HRESULT hrOtherwise, std::initializer_list<SinkOffer> offers);
