#pragma once

#include <basekit/Data.h>

#include <map>
#include <variant>

// What this library's trees and arrays hold, for the code that walks them.

using DataValue = std::variant<LONGLONG, std::wstring, CZKBuffer, CComPtr<IUnknown>>;
using TreeValues = std::map<std::wstring, DataValue, std::less<>>;
using ArrayValues = std::vector<DataValue>;

// Trees and arrays each count as a level. Whatever walks a tree gives up here, and so also on one that holds itself.
constexpr int kMaxDataDepth = 512;

DECLARE_UUID(IDataTree, "C7A41E58-90B3-4D26-8F1A-3E65B2D07C94");
struct IDataTree : IZKData
{
    virtual TreeValues& Values() = 0;
};

DECLARE_UUID(IDataArray, "1F8D52B6-6C0E-47A9-B534-D92A7E41F083");
struct IDataArray : IZKArray
{
    virtual ArrayValues& Values() = 0;
};

CComPtr<IDataTree> CreateDataTree();
CComPtr<IDataArray> CreateDataArray();

// Empty unless the value is an object that answers I.
template <class I>
CComPtr<I> ObjectOf(const DataValue* pValue)
{
    const auto* pspObject = std::get_if<CComPtr<IUnknown>>(pValue);
    return CComQIPtr<I>(pspObject ? pspObject->Get() : nullptr);
}

// The getters' common body. A null value is one that is absent.

template <class Kind, class Out>
HRESULT ReadValue(const DataValue* pValue, Out* pOut)
{
    if (!pOut)
        return E_POINTER;

    const Kind* pHeld = std::get_if<Kind>(pValue);
    if (!pHeld)
        return E_FAIL;

    if constexpr (std::is_same_v<Out, BSTR>)
        *pOut = CZKBSTR(*pHeld).Detach();
    else
        *pOut = static_cast<Out>(*pHeld);
    return S_OK;
}

inline HRESULT ReadObject(const DataValue* pValue, REFIID riid, void** ppOut)
{
    if (!ppOut)
        return E_POINTER;

    const auto* pspObject = std::get_if<CComPtr<IUnknown>>(pValue);
    if (!pspObject)
        return E_FAIL;

    void* pFound = nullptr;
    RETURN_IF_FAILED((*pspObject)->QueryInterface(riid, &pFound));
    *ppOut = pFound;
    return S_OK;
}
