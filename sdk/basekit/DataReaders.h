#pragma once

#include <basekit/Data.h>

// "Preset, then read": each reader answers its default when there is no tree or the tree lacks the key.

template <std::integral Number>
Number ReadNumber(IZKData* pData, LPCWSTR pszKey, Number preset)
{
    if (pData)
        pData->GetNumber(pszKey, &preset);
    return preset;
}

inline BOOL ReadBool(IZKData* pData, LPCWSTR pszKey, BOOL bDefault = FALSE)
{
    return ReadNumber(pData, pszKey, bDefault);
}

inline BYTE ReadByte(IZKData* pData, LPCWSTR pszKey, BYTE cDefault = 0)
{
    return ReadNumber(pData, pszKey, cDefault);
}

inline WORD ReadWord(IZKData* pData, LPCWSTR pszKey, WORD wDefault = 0)
{
    return ReadNumber(pData, pszKey, wDefault);
}

inline DWORD ReadDWord(IZKData* pData, LPCWSTR pszKey, DWORD dwDefault = 0)
{
    return ReadNumber(pData, pszKey, dwDefault);
}

inline int ReadInt(IZKData* pData, LPCWSTR pszKey, int nDefault = 0)
{
    return ReadNumber(pData, pszKey, nDefault);
}

inline CZKStringW ReadStr(IZKData* pData, LPCWSTR pszKey)
{
    CZKStringW strValue;
    Util::Data::GetZKDataStr(pData, pszKey, strValue);
    return strValue;
}

inline CZKBuffer ReadBuffer(IZKData* pData, LPCWSTR pszKey)
{
    CZKBuffer bufValue;
    if (pData)
        pData->GetBuffer(pszKey, &bufValue);
    return bufValue;
}

template <class I>
CComPtr<I> ReadInterface(IZKData* pData, LPCWSTR pszKey)
{
    CComPtr<I> spValue;
    if (pData)
        pData->GetInterface(pszKey, IID_PPV_ARGS(&spValue));
    return spValue;
}

inline CComPtr<IZKArray> ReadArray(IZKData* pData, LPCWSTR pszKey)
{
    return ReadInterface<IZKArray>(pData, pszKey);
}

inline CComPtr<IZKData> ReadData(IZKData* pData, LPCWSTR pszKey)
{
    CComPtr<IZKData> spValue;
    if (pData)
        pData->GetData(pszKey, &spValue);
    return spValue;
}

inline DWORD CountOf(IZKArray* pArray)
{
    DWORD dwCount = 0;
    if (pArray)
        pArray->GetCount(&dwCount);
    return dwCount;
}

// The trees of an array, in order. Items of another kind are passed over.
inline std::vector<CComPtr<IZKData>> DataItemsOf(IZKArray* pArray)
{
    std::vector<CComPtr<IZKData>> vecItems;
    for (DWORD i = 0, dwCount = CountOf(pArray); i < dwCount; ++i)
    {
        CComPtr<IZKData> spItem;
        if (SUCCEEDED(pArray->GetData(i, &spItem)) && spItem)
            vecItems.push_back(std::move(spItem));
    }
    return vecItems;
}

// The numbers of an array, in order. An item of another kind reads as 0.
inline std::vector<DWORD> DWordItemsOf(IZKArray* pArray)
{
    std::vector<DWORD> vecItems(CountOf(pArray));
    for (DWORD i = 0; i < vecItems.size(); ++i)
        pArray->GetDWord(i, &vecItems[i]);
    return vecItems;
}
