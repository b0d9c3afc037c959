#pragma once

#include "HostElement.h"

namespace HV
{
using Factory = std::function<CComPtr<IUnknown>()>;

// Until Shutdown, layouts make the class by its tag and CreateObject by its key. Either may be null.
HV_API void DefineClass(LPCWSTR pszTag, REFCLSID classKey, Factory factory);

// The key is the id of the class's main interface, unless another class has that key already.
template <class T, class... Args>
void DefineElement(LPCWSTR pszTag, Args... args)
{
    DefineClass(pszTag, __uuidof(typename T::MainInterface),
                [=] { return CComPtr<IUnknown>(MakeObject<T>(args...)->Outer()); });
}

// Util::HV::CreateObject for the host itself: it never fails on a test's demand.
HV_API HRESULT CreateObject(REFCLSID classKey, REFIID riid, void** ppObject);

CElementRef CreateByTag(const CZKStringW& strTag);
void ForgetClasses();
} // namespace HV
