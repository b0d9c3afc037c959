// An element's listeners, events and messages. Any listener may remove others, or destroy the element.

#include "Frame.h"
#include "FunctionListener.h"
#include "common/Contains.h"

#include <algorithm>

namespace
{
constexpr std::pair<UINT, int> kEventOfMessage[] = {
    {HVM_CLICK, HVE_CLICKED},
    {HVM_DOUBLE_CLICK, HVE_DOUBLE_CLICKED},
    {HVM_RIGHT_CLICK, HVE_RIGHT_CLICKED},
    {HVM_MOUSE_ENTER, HVE_MOUSE_ENTERED},
    {HVM_MOUSE_LEAVE, HVE_MOUSE_LEFT},
};

template <class T>
HRESULT AddOnce(std::vector<T>& vecItems, const IUnknown* pListener, const T& item)
{
    if (!pListener)
        return E_INVALIDARG;

    if (!Contains(vecItems, item))
        vecItems.push_back(item);
    return S_OK;
}

template <class T>
void ForEachRemaining(const std::vector<T>& vecItems, auto call)
{
    for (const T& item : std::vector(vecItems))
    {
        if (Contains(vecItems, item))
            call(item);
    }
}
} // namespace

STDMETHODIMP CHostElement::AddDetachListener(IHVDetachListener* pListener)
{
    return AddOnce(m_vecDetachListeners, pListener, CComPtr(pListener));
}

STDMETHODIMP CHostElement::RemoveDetachListener(IHVDetachListener* pListener)
{
    std::erase(m_vecDetachListeners, pListener);
    return S_OK;
}

STDMETHODIMP CHostElement::AddMessageListener(IHVMessageListener* pListener)
{
    return AddOnce(m_vecMessageListeners, pListener, CComPtr(pListener));
}

STDMETHODIMP CHostElement::RemoveMessageListener(IHVMessageListener* pListener)
{
    std::erase(m_vecMessageListeners, pListener);
    return S_OK;
}

STDMETHODIMP CHostElement::AddEventListener(int nEvent, IHVEventListener* pListener)
{
    // Whoever listens for clicks wants them to come.
    m_bTakesMouse |= nEvent == HVE_CLICKED || nEvent == HVE_DOUBLE_CLICKED || nEvent == HVE_RIGHT_CLICKED;
    return AddOnce(m_vecEventListeners, pListener, {nEvent, pListener});
}

STDMETHODIMP CHostElement::RemoveEventListener(IHVEventListener* pListener)
{
    std::erase_if(m_vecEventListeners, [=](const EventListener& entry) { return entry.spListener == pListener; });
    return S_OK;
}

void CHostElement::On(int nEvent, std::function<void()> handler)
{
    AddEventListener(nEvent, MakeObject<CFunctionListener>([handler = std::move(handler)](IZKData*) { handler(); }));
}

STDMETHODIMP CHostElement::FireEvent(int nEvent, IZKData* pData)
{
    const CElementRef self(this);
    ForEachRemaining(m_vecEventListeners, [&](const EventListener& entry) {
        if (entry.nEvent == nEvent)
            entry.spListener->OnEvent(nEvent, Outer(), pData);
    });
    return S_OK;
}

void CHostElement::Deliver(HVMessage message)
{
    const CElementRef frame(Frame());
    if (const CComQIPtr<IHVMessageHook> spHook(Outer()); spHook && m_bAlive)
        spHook->OnMessageHook(frame ? frame->Outer() : nullptr, &message, 0, 0, 0);
}

STDMETHODIMP CHostElement::OnMessageHook(IHVFrame*, HVMessage* pMessage, UINT_PTR a, UINT_PTR b, UINT_PTR c)
{
    if (!pMessage)
        return E_POINTER;

    const CElementRef self(this);
    ForEachRemaining(m_vecMessageListeners,
                     [&](IHVMessageListener* pListener) { pListener->OnMessage(Outer(), pMessage, a, b, c, 0); });
    OnMessage(*pMessage);
    return S_OK;
}

void CHostElement::OnMessage(const HVMessage& message)
{
    if (message.uMessage == HVM_PAINT)
    {
        const RECT rcOwn{0, 0, Width(m_rcBounds), Height(m_rcBounds)};
        OnDraw(reinterpret_cast<HCANVAS>(message.lParam), Deflate(rcOwn, Insets()));
    }

    for (const auto& [uMessage, nEvent] : kEventOfMessage)
    {
        if (uMessage == message.uMessage)
            FireEvent(nEvent, nullptr);
    }
}
