#pragma once

#include <hublink/MsgPack.h>

// A message and each of its elements keep their content in a tree, so that saving them is saving trees.
DECLARE_UUID(IMsgFields, "3F6B9D2F-8C41-4E7A-B5D2-60A19E7C4F13");
struct IMsgFields : IUnknown
{
    STDMETHOD_(IZKData*, GetFields)() = 0;
};

// Null for an object that isn't Hublink's own.
inline IZKData* FieldsOf(IUnknown* pObject)
{
    const CComQIPtr<IMsgFields> spFields(pObject);
    return spFields ? spFields->GetFields() : nullptr;
}

constexpr LPCWSTR kKeyElemType = L"cType";

// The element whose content is this tree. One of a type that we don't know answers only IZKMsgElem.
CComPtr<IZKMsgElem> CreateMsgElem(IZKData* pFields);
