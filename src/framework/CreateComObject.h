#pragma once

#include <com/Object.h>

// Makes an object of one of the module's own classes, without the host:
//
//     CComPtr<CComObject<CAdornData>> spData;
//     if (!CreateComObject(&spData))
//
// The first pointer gets the only reference; the second, if given, gets none. Running out of memory while the object
// is built is FALSE, as a failed FinalConstruct is.
template <class T>
BOOL CreateComObject(CComObject<T>** ppObject, std::type_identity_t<T>** ppSecond = nullptr)
try
{
    if (!ppObject)
        return FALSE;

    *ppObject = CComObject<T>::Create().Detach();
    if (ppSecond)
        *ppSecond = *ppObject;
    return *ppObject != nullptr;
}
catch (const std::bad_alloc&)
{
    return FALSE;
}
