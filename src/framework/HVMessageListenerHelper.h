#pragma once

#include "ComSink.h"
#include "EventKey.h"

#include <map>

// A member that routes the messages of one element to member functions of its owner.
template <class T>
class CHVMessageListenerHelper
{
public:
    using Handler = HRESULT (T::*)(IHVElement* pElement, HVMessage* pMessage, UINT_PTR, UINT_PTR, UINT_PTR);

    explicit CHVMessageListenerHelper(T* pOwner) : m_pOwner(pOwner)
    {
        m_messageSink->template SetHandler<&IHVMessageListener::OnMessage>(&CHVMessageListenerHelper::OnMessage);
        m_detachSink->template SetHandler<&IHVDetachListener::OnDetach>(&CHVMessageListenerHelper::OnDetachNotify);
    }

    ~CHVMessageListenerHelper() { Detach(); }

    // An element that was attached before is let go, but keeps its listeners.
    HRESULT Attach(IHVElement* pElement)
    {
        const CComQIPtr<IHVMessageSource> spSource(pElement);
        if (!spSource)
            return E_FAIL;

        pElement->AddDetachListener(m_detachSink);
        m_spSource = spSource;
        return m_spSource->AddMessageListener(m_messageSink);
    }

    BOOL AddMessageHandler(IHVElement* pElement, UINT uMessage, Handler pfnHandler)
    {
        m_mapHandlers[MakeEventKey(pElement, uMessage)] = pfnHandler;
        return TRUE;
    }

    void Detach()
    {
        if (m_spSource)
            m_spSource->RemoveMessageListener(m_messageSink);
        if (const CComQIPtr<IHVElementEx> spElement{m_spSource})
            spElement->RemoveDetachListener(m_detachSink);

        m_mapHandlers.clear();
        m_spSource.Release();
    }

private:
    HRESULT OnMessage(IHVElement* pElement, HVMessage* pMessage, UINT_PTR a, UINT_PTR b, UINT_PTR c, UINT_PTR)
    {
        const auto it = pMessage ? m_mapHandlers.find(MakeEventKey(pElement, pMessage->uMessage)) : m_mapHandlers.end();
        return it != m_mapHandlers.end() ? (m_pOwner->*it->second)(pElement, pMessage, a, b, c) : S_OK;
    }

    HRESULT OnDetachNotify(IHVElement*)
    {
        Detach();
        return S_OK;
    }

    ComSinkHolder<CHVMessageListenerHelper, IHVMessageListener> m_messageSink{this};
    std::map<EventKey, Handler> m_mapHandlers;
    T* const m_pOwner;
    CComPtr<IHVMessageSource> m_spSource;
    ComSinkHolder<CHVMessageListenerHelper, IHVDetachListener> m_detachSink{this};
};
