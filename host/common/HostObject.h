#pragma once

#include "basekit/Diagnostics.h"

#include <com/Object.h>

// Counts a live object of class T, so that a leak can be reported by name.
template <class T>
class CLiveObject
{
public:
    CLiveObject() { Diagnostics::OnObjectCreated(typeid(T)); }
    CLiveObject(const CLiveObject&) : CLiveObject() {}
    CLiveObject& operator=(const CLiveObject&) = default;
    ~CLiveObject() { Diagnostics::OnObjectDestroyed(typeid(T)); }
};

// Every COM object of the host is made here.
template <class T, class... Args>
auto MakeObject(Args&&... args)
{
    return CComObjectOnHeap<T, CLiveObject<T>>::Create(std::forward<Args>(args)...);
}

// What MakeObject gives. Hold a class that derives from several interfaces by this, since its own AddRef is ambiguous.
template <class T>
using ObjectPtr = CComPtr<CComObjectOnHeap<T, CLiveObject<T>>>;

// A dual interface as the host implements it: nothing in the host is scripted.
template <class I>
class CNoAutomation : public I
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
};
