#pragma once

#include "HostElement.h"

// What an element with the main interface I answers. A class with further interfaces lists them:
//
//     using Interfaces = ElementInterfaces<IHVDialogElement, IChatFrame>;
template <class I, class... More>
using ElementInterfaces = InterfaceMap<I, IHVStandardElement, IHVElementEx, IHVElementBase, Via<IDispatch, I>,
                                       IHVMessageSource, IHVMessageHook, IHVEventSource, More...>;

// The base of an element class whose main interface is I. The class adds I's own operations, may override any
// other, and is made with MakeObject.
template <class I>
class CElementOf : public CNoAutomation<I>, public CHostElement
{
public:
    using MainInterface = I;
    using Interfaces = ElementInterfaces<I>;

    // clang-format off
    STDMETHOD(QueryInterface)(REFIID riid, void** ppObject) override = 0;
    STDMETHOD_(ULONG, AddRef)() override = 0;
    STDMETHOD_(ULONG, Release)() override = 0;

#define HV_SKIP(...)
#define HV_FORWARD(name, parameters, arguments) STDMETHODIMP name parameters override { return CHostElement::name arguments; }
    HV_ELEMENT_BASE_OPERATIONS(HV_FORWARD, HV_SKIP)
    HV_ELEMENT_EX_OPERATIONS(HV_FORWARD, HV_SKIP)
#undef HV_FORWARD
#undef HV_SKIP

protected:
    // The class's name is also that of its default style.
    explicit CElementOf(LPCWSTR pszClass) : CHostElement(this, pszClass) {}
    // clang-format on
};
