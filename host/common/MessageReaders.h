/*
 * Reads a message's elements into a list of owning pointers, and the text out of a single element.
 */
#pragma once

#include <hublink/MsgPack.h>

#include <vector>

inline std::vector<CComPtr<IZKMsgElem>> ElemsOf(IZKMsgPack* pMessage)
{
    DWORD dwCount = 0;
    pMessage->GetElemCount(&dwCount);

    // The list holds its own references, so a caller may remove elements from the message while it
    // walks them.
    std::vector<CComPtr<IZKMsgElem>> vecElems(dwCount);
    for (DWORD i = 0; i < dwCount; ++i)
        pMessage->GetElem(i, IID_PPV_ARGS(&vecElems[i]));
    return vecElems;
}

// Empty for an element that is no text.
inline CZKStringW TextOf(IZKMsgElem* pElem)
{
    CZKStringW strText;
    if (const CComQIPtr<IZKMsgTextElem> spText{pElem})
        spText->GetText(strText.Receive());
    return strText;
}
