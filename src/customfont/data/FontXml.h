#pragma once

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>
#include <basekit/Xml.h>

// What the readers of the list, the font-info files and the configurations share.

// Empty when the file can't be read.
inline CComPtr<IZKData> LoadXmlTree(LPCWSTR pszPath)
{
    CComPtr<IZKData> spTree = Util::Data::CreateZKData();
    Util::Convert::ConvertXMLToZKData(pszPath, spTree);
    return spTree;
}

inline std::vector<CComPtr<IZKData>> ChildElements(IZKData* pElement, LPCWSTR pszName)
{
    return DataItemsOf(ReadArray(pElement, pszName));
}

// 0 when the attribute is absent or isn't a number.
inline int ReadIntAttribute(IZKData* pElement, LPCWSTR pszName)
{
    int nValue = 0;
    StrToInt(ReadStr(pElement, pszName), nValue);
    return nValue;
}
