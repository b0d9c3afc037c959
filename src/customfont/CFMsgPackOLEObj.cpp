/*
 * Splits a message's text element into characters and appends each to the destination, as an
 * animated object or as plain text. LoadConfig has to succeed first, because a frame count of zero
 * makes TransformMsgPack fail. The objects gathered on the way are the ones that the inherited
 * timer steps.
 */
#include "CFMsgPackOLEObj.h"

#include "MsgElements.h"

HRESULT CZKCFMsgPackOLEObj::LoadConfig(DWORD dwFontID)
{
    SharedFontConfig spConfig = LoadFontConfig(dwFontID);
    // Returning before SetFont leaves an earlier font and its objects in use.
    if (!spConfig)
        return E_FAIL;

    SetFont(dwFontID, std::move(spConfig));
    return S_OK;
}

HRESULT CZKCFMsgPackOLEObj::TransformMsgPack(DWORD dwIndex, IZKMsgPack* pSource, IZKMsgPack* pDestination)
{
    if (!pSource || !pDestination)
        return E_FAIL;

    const auto spElem = GetElement<IZKMsgTextElem>(pSource, dwIndex);
    if (!spElem)
        return E_NOINTERFACE;
    if (m_nFrameCount == 0)
        return E_FAIL;

    const CZKStringW strText = TextOf(spElem);
    const std::wstring_view text = strText.View();
    for (DWORD i = 0; i < text.size();)
    {
        // A surrogate pair is appended whole, as plain text. Positions count UTF-16 units: in
        // element 2, the letter after one letter and a pair gets 2 + 3 = 5.
        const DWORD dwLength = i + 1 < text.size() && IS_SURROGATE_PAIR(text[i], text[i + 1]) ? 2 : 1;
        const CZKStringW strChar = text.substr(i, dwLength);
        RETURN_IF_FAILED(StaysPlainText(text[i]) ? AppendText(pDestination, strChar)
                                                 : AddCharObject(dwIndex + i, strChar, pDestination));
        i += dwLength;
    }

    // A failure above returns before this, and the destination keeps the characters appended so
    // far.
    StartAnimation();
    return S_OK;
}

// A character that can't be drawn in the font is better read plain than not at all.
HRESULT CZKCFMsgPackOLEObj::AddCharObject(DWORD dwPosition, const CZKStringW& strChar, IZKMsgPack* pDestination)
{
    CComPtr<IZKCFRichObj> spObject;
    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    // These steps come before the element is appended, so falling back to text leaves no empty
    // object element behind.
    if (!spData || !CreateCFRichObj(&spObject) || FAILED(spObject->Init(m_dwFontID, strChar, dwPosition)))
        return AppendText(pDestination, strChar);

    const auto spElem = AppendNewElement<IZKMsgOleElem>(pDestination, MsgElem_Ole);
    if (!spElem)
        return E_FAIL;

    m_vecObjects.push_back(spObject);
    spData->SetBool(L"bOleControl", TRUE);
    spData->SetInterface(L"pOleImpl", spObject);
    return spElem->SetData(spData);
}
