#pragma once

#include <windows.h>

#include <type_traits>

// The body of a COM getter for a plain value.
template <class T>
HRESULT Answer(T* pOut, std::type_identity_t<T> value)
{
    if (!pOut)
        return E_POINTER;

    *pOut = value;
    return S_OK;
}
