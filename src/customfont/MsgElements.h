#pragma once

#include <hublink/MsgPack.h>

// Each of these gives null, or an empty text, when the message doesn't give what is asked.

inline DWORD CountElements(IZKMsgPack* pPack)
{
    DWORD dwCount = 0;
    pPack->GetElemCount(&dwCount);
    return dwCount;
}

template <class I>
CComPtr<I> GetElement(IZKMsgPack* pPack, DWORD dwIndex)
{
    CComPtr<I> spElem;
    pPack->GetElem(dwIndex, IID_PPV_ARGS(&spElem));
    return spElem;
}

template <class I>
CComPtr<I> AppendNewElement(IZKMsgPack* pPack, MsgElemType type)
{
    CComPtr<I> spElem;
    pPack->CreateElement(type, IID_PPV_ARGS(&spElem));
    return spElem;
}

inline CZKStringW TextOf(IZKMsgTextElem* pElem)
{
    CZKStringW strText;
    if (pElem)
        pElem->GetText(strText.Receive());
    return strText;
}

inline HRESULT AppendText(IZKMsgPack* pPack, const CZKStringW& strText)
{
    const auto spElem = AppendNewElement<IZKMsgTextElem>(pPack, MsgElem_Text);
    return spElem ? spElem->SetText(strText) : E_FAIL;
}
