#pragma once

#include "ElementHelpers.h"

#include <com/Dispatch.h>

// The base of the module's elements. It wraps the host's standard element and forwards to it every operation that
// the class doesn't override; without an inner element each answers E_FAIL. I is the class's own interface.

#define HV_FORWARD_TO(target, name, parameters, arguments)                                                             \
    STDMETHODIMP name parameters override                                                                              \
    {                                                                                                                  \
        const auto& spTarget = target;                                                                                 \
        return spTarget ? spTarget->name arguments : E_FAIL;                                                           \
    }
#define HV_FORWARD(...) HV_FORWARD_TO(this->m_spInner, __VA_ARGS__)
#define HV_FORWARD_MESSAGE_SOURCE(...) HV_FORWARD_TO(CComQIPtr<IHVMessageSource>(this->m_spInner), __VA_ARGS__)
#define HV_FORWARD_MESSAGE_HOOK(...) HV_FORWARD_TO(CComQIPtr<IHVMessageHook>(this->m_spInner), __VA_ARGS__)
#define HV_FORWARD_EVENT_SOURCE(...) HV_FORWARD_TO(CComQIPtr<IHVEventSource>(this->m_spInner), __VA_ARGS__)

template <class I>
class CHVElementDelegateBase : public IDispatchImpl<I>
{
public:
    CHVElementDelegateBase()
    {
        CreateInnerElement();
        CHVElementDelegateBase::SetOuterElement(this);
    }

    HV_ELEMENT_BASE_OPERATIONS(HV_FORWARD, HV_FORWARD)

protected:
    // The main interface pointer, which is what the host knows this element by.
    IHVElement* AsElement() { return this; }

    // Neither hands out a reference.
    IHVFrame* GetElementFrame() { return GetFrameOf(this); }
    IHVStandardElement* GetElementFrameAsElement() { return GetFrameOf<IHVStandardElement>(this); }

    HRESULT LoadElementLayout(LPCWSTR pszLayout, IHVElement* pParent, IPluginHost* pHost = nullptr)
    {
        if (m_spInner)
            return InitElementByXtml(pszLayout, m_spInner, pParent, pHost, 0);
        return CreateElementByXtml(pszLayout, &m_spInner, pParent, pHost);
    }

    CComPtr<IHVStandardElement> m_spInner;

private:
    BOOL CreateInnerElement()
    {
        return SUCCEEDED(Util::HV::CreateObject(__uuidof(IHVStandardElement), IID_PPV_ARGS(&m_spInner)));
    }
};

template <class I>
class CHVElementDelegateEx : public CHVElementDelegateBase<I>,
                             public IDispatchImpl<IHVMessageSource>,
                             public IDispatchImpl<IHVMessageHook>
{
public:
    HV_ELEMENT_EX_OPERATIONS(HV_FORWARD, HV_FORWARD)
    HV_MESSAGE_SOURCE_OPERATIONS(HV_FORWARD_MESSAGE_SOURCE, HV_FORWARD_MESSAGE_SOURCE)
    HV_MESSAGE_HOOK_OPERATIONS(HV_FORWARD_MESSAGE_HOOK, HV_FORWARD_MESSAGE_HOOK)
};

template <class I>
class CHVElementDelegate : public CHVElementDelegateEx<I>, public IDispatchImpl<IHVEventSource>
{
public:
    // The interface map of an element class, given the further interfaces that it answers.
    template <class... Further>
    using ElementInterfaces = InterfaceMap<I, IHVStandardElement, IHVElementEx, IHVElementBase, Via<IDispatch, I>,
                                           IHVMessageSource, IHVMessageHook, IHVEventSource, Further...>;

    HV_STANDARD_ELEMENT_OPERATIONS(HV_FORWARD, HV_FORWARD)
    HV_EVENT_SOURCE_OPERATIONS(HV_FORWARD_EVENT_SOURCE, HV_FORWARD_EVENT_SOURCE)
};

#undef HV_FORWARD_EVENT_SOURCE
#undef HV_FORWARD_MESSAGE_HOOK
#undef HV_FORWARD_MESSAGE_SOURCE
#undef HV_FORWARD
#undef HV_FORWARD_TO
