#pragma once

#include <basekit/Api.h>
#include <basekit/Text.h>
#include <com/ComPtr.h>

#include <span>
#include <vector>

using CZKBuffer = std::vector<BYTE>;

DECLARE_UUID(IZKBuffer, "04AD9AE4-F179-4A7B-A640-0CB8EA74A071");
DECLARE_UUID(IZKArray, "5B0C61F2-3D7A-4C19-9E48-71A2D6F0B3C5");
DECLARE_UUID(IZKData, "2C3F29CA-F983-4897-A545-2221773BC5A6");

// The data tree as the host creates it on request, empty, to convert XML into.
using HostXmlDataObject = IZKData;

struct IZKBuffer : IUnknown
{
    // The bytes stay valid until the buffer changes.
    STDMETHOD_(const BYTE*, GetData)() = 0;
    STDMETHOD_(DWORD, GetSize)() = 0;
    STDMETHOD(CopyFrom)(const BYTE* pBytes, DWORD cbBytes) = 0;

    std::span<const BYTE> Bytes() { return {GetData(), GetSize()}; }
};

// An ordered list of numbers, texts and objects. A getter fails, and leaves its output alone, when the index is
// out of range or the item is of another kind.
struct IZKArray : IUnknown
{
    STDMETHOD(GetCount)(DWORD* pdwCount) = 0;
    STDMETHOD(GetDWord)(DWORD dwIndex, DWORD* pdwValue) = 0;
    STDMETHOD(GetStr)(DWORD dwIndex, BSTR* pbsValue) = 0;
    STDMETHOD(GetData)(DWORD dwIndex, IZKData** ppValue) = 0;
    STDMETHOD(GetInterface)(DWORD dwIndex, REFIID riid, void** ppValue) = 0;
    STDMETHOD(AddDWord)(DWORD dwValue) = 0;
    STDMETHOD(AddStr)(LPCWSTR pszValue) = 0;
    STDMETHOD(AddData)(IZKData* pValue) = 0;
    STDMETHOD(AddInterface)(IUnknown* pValue) = 0;
};

// The key-value tree in which requests, replies, event data and stored records travel. A getter fails, and leaves
// its output alone, when the key is absent or holds another kind of value. All numbers are one kind.
struct IZKData : IUnknown
{
    STDMETHOD(GetInt64)(LPCWSTR pszKey, LONGLONG* pnValue) = 0;
    STDMETHOD(SetInt64)(LPCWSTR pszKey, LONGLONG nValue) = 0;
    STDMETHOD(GetStr)(LPCWSTR pszKey, BSTR* pbsValue) = 0;
    STDMETHOD(SetStr)(LPCWSTR pszKey, LPCWSTR pszValue) = 0;
    STDMETHOD(GetBuffer)(LPCWSTR pszKey, CZKBuffer* pbufValue) = 0;
    STDMETHOD(SetBuffer)(LPCWSTR pszKey, const CZKBuffer& bufValue) = 0;

    // An object is held by reference and can be read as any interface it answers. Setting null removes the key.
    STDMETHOD(GetInterface)(LPCWSTR pszKey, REFIID riid, void** ppValue) = 0;
    STDMETHOD(SetInterface)(LPCWSTR pszKey, IUnknown* pValue) = 0;

    // A child tree. Where the key holds an array of trees, as it does in converted XML, its first one.
    STDMETHOD(GetData)(LPCWSTR pszKey, IZKData** ppValue) = 0;

    // Appends a new, empty tree to the array under the key, which is made when it is missing.
    STDMETHOD(AddChildData)(LPCWSTR pszKey, IZKData** ppChild) = 0;

    // Sets every key of this tree in the target. Child trees and arrays are copied, other objects are shared.
    STDMETHOD(CopyTo)(IZKData* pTarget) = 0;

    HRESULT GetByte(LPCWSTR pszKey, BYTE* pcValue) { return GetNumber(pszKey, pcValue); }
    HRESULT GetWord(LPCWSTR pszKey, WORD* pwValue) { return GetNumber(pszKey, pwValue); }
    HRESULT GetDWord(LPCWSTR pszKey, DWORD* pdwValue) { return GetNumber(pszKey, pdwValue); }
    HRESULT GetArray(LPCWSTR pszKey, IZKArray** ppValue) { return GetInterface(pszKey, IID_PPV_ARGS(ppValue)); }

    HRESULT SetBool(LPCWSTR pszKey, BOOL bValue) { return SetInt64(pszKey, bValue != FALSE); }
    HRESULT SetByte(LPCWSTR pszKey, BYTE cValue) { return SetInt64(pszKey, cValue); }
    HRESULT SetWord(LPCWSTR pszKey, WORD wValue) { return SetInt64(pszKey, wValue); }
    HRESULT SetDWord(LPCWSTR pszKey, DWORD dwValue) { return SetInt64(pszKey, dwValue); }
    HRESULT SetInt(LPCWSTR pszKey, int nValue) { return SetInt64(pszKey, nValue); }
    HRESULT SetArray(LPCWSTR pszKey, IZKArray* pValue) { return SetInterface(pszKey, pValue); }
    HRESULT SetData(LPCWSTR pszKey, IZKData* pValue) { return SetInterface(pszKey, pValue); }

    template <std::integral Number>
    HRESULT GetNumber(LPCWSTR pszKey, Number* pValue)
    {
        if (!pValue)
            return E_POINTER;

        LONGLONG nValue = 0;
        const HRESULT hr = GetInt64(pszKey, &nValue);
        if (hr == S_OK)
            *pValue = static_cast<Number>(nValue);
        return hr;
    }
};

// Each is empty only when memory has run out.
namespace Util::Data
{
BASEKIT_API CComPtr<IZKData> CreateZKData();
BASEKIT_API CComPtr<IZKArray> CreateZKArray();
BASEKIT_API CComPtr<IZKBuffer> CreateZKBuffer(std::span<const BYTE> bytes = {});

BASEKIT_API BOOL GetZKDataStr(IZKData* pData, LPCWSTR pszKey, CZKStringW& strValue);
} // namespace Util::Data
