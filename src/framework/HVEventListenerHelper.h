#pragma once

#include "ComSink.h"
#include "ElementHelpers.h"
#include "EventKey.h"

#include <algorithm>
#include <map>
#include <vector>

// A member that routes the events of any number of elements to member functions of its owner. An element is held
// until it detaches. A handler may change the registrations, and may destroy the owner.
template <class T>
class CHVEventListenerHelper
{
public:
    using Handler = void (T::*)(IZKData* pParam);
    using HandlerWithSource = void (T::*)(int nEvent, IUnknown* pSource, IZKData* pParam);

    explicit CHVEventListenerHelper(T* pOwner) : m_pOwner(pOwner)
    {
        m_eventSink->template SetHandler<&IHVEventListener::OnEvent>(&CHVEventListenerHelper::OnEvent);
        m_detachSink->template SetHandler<&IHVDetachListener::OnDetach>(&CHVEventListenerHelper::OnElementDetach);
    }

    ~CHVEventListenerHelper() { RemoveAllListeners(); }

    BOOL AddEventHandler(IHVElement* pElement, int nEvent, Handler pfnHandler)
    {
        return Listen(pElement, nEvent, m_mapHandlers, pfnHandler);
    }

    BOOL AddEventHandlerWithSource(IHVElement* pElement, int nEvent, HandlerWithSource pfnHandler)
    {
        return Listen(pElement, nEvent, m_mapHandlersWithSource, pfnHandler);
    }

    BOOL AddEventHandlerByName(IHVElement* pParent, LPCWSTR pszName, int nEvent, Handler pfnHandler)
    {
        return AddEventHandler(FindChildElementAs(pParent, pszName), nEvent, pfnHandler);
    }

    void RemoveAllListeners()
    {
        for (const CComPtr<IHVElement>& spElement : std::exchange(m_vecElements, {}))
            StopListening(spElement);
        m_mapHandlersWithSource.clear();
        m_mapHandlers.clear();
    }

private:
    template <class Function>
    BOOL Listen(IHVElement* pElement, int nEvent, std::map<EventKey, Function>& mapHandlers, Function pfnHandler)
    {
        const CComQIPtr<IHVEventSource> spSource(pElement);
        if (!spSource || FAILED(spSource->AddEventListener(nEvent, m_eventSink)))
            return FALSE;

        pElement->AddDetachListener(m_detachSink);
        mapHandlers[MakeEventKey(pElement, nEvent)] = pfnHandler;
        if (std::ranges::find(m_vecElements, pElement, &CComPtr<IHVElement>::Get) == m_vecElements.end())
            m_vecElements.emplace_back(pElement);
        return TRUE;
    }

    bool StopListening(IHVElement* pElement)
    {
        const CComQIPtr<IHVEventSource> spSource(pElement);
        if (!spSource)
            return false;

        pElement->RemoveDetachListener(m_detachSink);
        return SUCCEEDED(spSource->RemoveEventListener(m_eventSink));
    }

    HRESULT OnEvent(int nEvent, IUnknown* pSource, IZKData* pParam)
    {
        const EventKey key = MakeEventKey(CComQIPtr<IHVElementBase>(pSource), nEvent);
        if (const auto itPlain = m_mapHandlers.find(key); itPlain != m_mapHandlers.end())
            (m_pOwner->*itPlain->second)(pParam);
        else if (const auto it = m_mapHandlersWithSource.find(key); it != m_mapHandlersWithSource.end())
            (m_pOwner->*it->second)(nEvent, pSource, pParam);
        return S_OK;
    }

    HRESULT OnElementDetach(IHVElement* pElement)
    {
        const CComPtr<IHVElement> spElement = pElement; // the list's reference may be the last
        std::erase(m_vecElements, pElement);
        if (!StopListening(spElement))
            return S_OK;

        const auto isOfElement = [pElement](const auto& entry) { return entry.first.second == pElement; };
        std::erase_if(m_mapHandlers, isOfElement);
        std::erase_if(m_mapHandlersWithSource, isOfElement);
        return S_OK;
    }

    ComSinkHolder<CHVEventListenerHelper, IHVEventListener> m_eventSink{this};
    std::map<EventKey, HandlerWithSource> m_mapHandlersWithSource;
    std::map<EventKey, Handler> m_mapHandlers;
    ComSinkHolder<CHVEventListenerHelper, IHVDetachListener> m_detachSink{this};
    T* const m_pOwner;
    std::vector<CComPtr<IHVElement>> m_vecElements;
};
