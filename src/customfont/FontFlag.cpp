/*
 * Stores a font id in a message's flag element and reads it back. Both directions use the first
 * flag element and must agree on the byte layout.
 */
#include "FontFlag.h"

#include "HostServices.h"
#include "MsgElements.h"

#include <cstring>

namespace
{
constexpr BYTE kFlagKindFont = 0x08;
constexpr size_t kFontIdOffset = 1;

CComPtr<IZKMsgFlagElem> FindFlag(IZKMsgPack* pMessage)
{
    CComPtr<IZKMsgElem> spElem;
    Util::Misc::GetMsgPackFirstElemByType(pMessage, MsgElem_Flag, &spElem);
    return CComQIPtr<IZKMsgFlagElem>(spElem);
}

CZKBuffer ValueOf(IZKMsgFlagElem* pFlag)
{
    CComPtr<IZKBuffer> spValue;
    pFlag->GetValue(&spValue);
    return spValue ? CZKBuffer(spValue->Bytes().begin(), spValue->Bytes().end()) : CZKBuffer();
}
} // namespace

void AddFontFlag(IZKMsgPack* pMessage, DWORD dwFontID)
{
    CComPtr<IZKMsgFlagElem> spFlag = FindFlag(pMessage);
    CZKBuffer bufValue = spFlag ? ValueOf(spFlag) : CZKBuffer{kFlagKindFont};
    // In a new flag, id 0x102 gives the bytes 08 02 01 00 00.
    for (const int nShift : {0, 8, 16, 24})
        bufValue.push_back(static_cast<BYTE>(dwFontID >> nShift));

    CComPtr<IZKBuffer> spValue;
    // The value is complete before an element is added, so a failure here adds none.
    if (!CreateHostBuffer(&spValue) || FAILED(spValue->CopyFrom(bufValue.data(), static_cast<DWORD>(bufValue.size()))))
        return;

    if (!spFlag)
        spFlag = AppendNewElement<IZKMsgFlagElem>(pMessage, MsgElem_Flag);
    if (spFlag)
        spFlag->SetValue(spValue);
}

std::optional<DWORD> ReadFontFlag(IZKMsgPack* pMessage)
{
    const CComPtr<IZKMsgFlagElem> spFlag = FindFlag(pMessage);
    if (!spFlag)
        return std::nullopt;

    DWORD dwFontID = 0;
    // Needs 1 + 4 = 5 bytes. memcpy copes with the odd offset and takes the bytes in machine
    // order, which on Windows is the low byte first, as written above.
    if (const CZKBuffer bufValue = ValueOf(spFlag); bufValue.size() >= kFontIdOffset + sizeof(dwFontID))
        std::memcpy(&dwFontID, &bufValue[kFontIdOffset], sizeof(dwFontID));
    return dwFontID;
}
