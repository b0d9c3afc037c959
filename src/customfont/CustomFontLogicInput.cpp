/*
 * Turns the plain text of a chat's input box into animated character objects and back, and reads
 * the box into a message. Most edits work on the segments of a scan: a text run, its start, and
 * the object that ends it. They keep the positions steady by putting one object in place of one
 * character. The object-making edits share one entry per chat in m_mapInputObjects, which needs
 * its font first. m_bBusy is set around edits, so that IsBusy can tell them from typing.
 */
#include "CustomFontLogicMgr.h"

#include "ChatFont.h"
#include "FontTips.h"
#include "InputMessage.h"
#include "MsgElements.h"
#include "ScopedFlag.h"
#include "data/FontFiles.h"

#include <algorithm>

namespace
{
CComPtr<IChatRichEdit> ReadRichEdit(IZKData* pData)
{
    return ReadInterface<IChatRichEdit>(pData, kKeyRichEdit);
}

std::vector<size_t> GetTextLengths(IZKMsgPack* pMessage)
{
    std::vector<size_t> vecLengths;
    for (DWORD i = 0, dwCount = CountElements(pMessage); i < dwCount; ++i)
    {
        if (const auto spText = GetElement<IZKMsgTextElem>(pMessage, i))
            vecLengths.push_back(TextOf(spText).GetLength());
    }
    return vecLengths;
}

// Here the limit itself is too long already.
bool HasTooLongText(IZKMsgPack* pMessage)
{
    return std::ranges::any_of(GetTextLengths(pMessage), [](size_t nLength) { return nLength >= kMaxAnimatedChars; });
}

// The positions that a message takes in a box.
long MeasureMessage(IZKMsgPack* pMessage)
{
    // Counts one position per element, then swaps that one for the real length of each text:
    // "abc", a face and "de" give 3 + 2 + 1 = 6. An empty text ends up as 0.
    long nLength = static_cast<long>(CountElements(pMessage));
    for (const size_t nTextLength : GetTextLengths(pMessage))
        nLength += static_cast<long>(nTextLength) - 1;
    return nLength;
}

HRESULT RemovePicturesWithoutFile(CInputBox& box)
{
    std::vector<InputSegment> vecSegments;
    RETURN_IF_FAILED(box.Scan(vecSegments));
    // Goes from the back, because a removal shifts what lies behind it. The earlier positions from
    // the scan stay valid.
    for (auto it = vecSegments.rbegin(); it != vecSegments.rend(); ++it)
    {
        if (IsPictureWithoutFile(it->spObject))
            RETURN_IF_FAILED(box.Remove(it->End()));
    }
    return S_OK;
}
} // namespace

STDMETHODIMP CZKCustomFontLogicMgr::UpdateInputText(DWORD, IZKData* pData)
{
    // Without a chat id in the data, the last one seen is used again.
    m_dwInputUin = ReadDWord(pData, kKeyUin, m_dwInputUin);
    const auto spRichEdit = ReadRichEdit(pData);
    if (!spRichEdit)
        return S_OK;

    const HRESULT hr = ReplaceTypedText(m_dwInputUin, spRichEdit);
    // E_OUTOFMEMORY passes through, as it tells the caller that the text is too long. Other
    // failures become E_FAIL.
    return SUCCEEDED(hr) || hr == E_OUTOFMEMORY ? hr : E_FAIL;
}

STDMETHODIMP CZKCustomFontLogicMgr::ProcessInputChars(IZKData* pData, DWORD dwFontID)
{
    const auto spRichEdit = ReadRichEdit(pData);
    if (!spRichEdit)
        return E_FAIL;

    CInputBox box(spRichEdit);
    std::vector<InputSegment> vecSegments;
    RETURN_IF_FAILED(box.Scan(vecSegments));
    if (dwFontID != 0)
        return S_OK;

    const CScopedFlag busy(m_bBusy);
    // All positions come from the one scan, so each object has to give way to a text of just one
    // position. An object that yields no character stays.
    for (const InputSegment& segment : vecSegments)
    {
        const CZKStringW strChar = CharacterOf(segment.spObject);
        if (!strChar.IsEmpty() && FAILED(box.PutText(segment.End(), strChar, TRUE)))
            return E_FAIL;
    }
    return S_OK;
}

STDMETHODIMP CZKCustomFontLogicMgr::ApplyFontToInput(IZKData* pData, DWORD dwFontID)
{
    const auto spRichEdit = ReadRichEdit(pData);
    if (!spRichEdit)
        return E_FAIL;

    CInputBox box(spRichEdit);
    // Measures the whole box, objects included, whereas ReplaceTypedText measures each run.
    // cmp_greater compares the signed length with the unsigned limit by value: 120 passes, 121
    // doesn't.
    if (std::cmp_greater(box.GetLength(), kMaxAnimatedChars))
        return E_OUTOFMEMORY;

    std::vector<InputSegment> vecSegments;
    RETURN_IF_FAILED(box.Scan(vecSegments));
    for (const auto& [nStart, strRun, spObject] : vecSegments)
    {
        // A run of exactly one space or one line break stays plain. With a font that isn't
        // installed nothing changes, and the result is still S_OK.
        if (strRun.IsEmpty() || strRun == L" " || strRun == L"\r" || !IsFontConfigExist(dwFontID))
            continue;

        const CScopedFlag busy(m_bBusy);
        CZKCFMsgPackOLEObjEx& input = GetInputObject(ReadDWord(pData, kKeyUin));
        if (FAILED(input.SetFontID(dwFontID)) || FAILED(input.InsertTextAsObjects(strRun.View(), nStart, box)))
            return E_FAIL;
        input.StartAnimationFromConfig();
    }
    return S_OK;
}

// "nLastOlePos" is one less than the start of the last run, so 5 gives 4. Without objects that run
// starts at 0 and the -1 is raised to 0, the same value as for a lone object at the very start.
STDMETHODIMP CZKCustomFontLogicMgr::ConvertRichEditToMsgPack(IZKData* pData)
{
    const auto spMessage = ReadInterface<IZKMsgPack>(pData, kKeyMsgPack);
    const auto spRichEdit = ReadRichEdit(pData);
    if (!spMessage || !spRichEdit)
        return E_INVALIDARG;

    std::vector<InputSegment> vecSegments;
    RETURN_IF_FAILED(CInputBox(spRichEdit).Scan(vecSegments));
    RETURN_IF_FAILED(FillMessage(spMessage, vecSegments));

    // The last run starts right behind the last object.
    pData->SetInt(L"nLastOlePos", std::max(vecSegments.back().nStart - 1, 0L));
    return S_OK;
}

STDMETHODIMP CZKCustomFontLogicMgr::ShowMsgPackInRichEdit(IZKData* pData, DWORD dwFontID)
{
    const auto spRichEdit = ReadRichEdit(pData);
    if (!spRichEdit)
        return E_FAIL;

    // ConvertRichEditToMsgPack takes its target from pData, so the new message has to be stored
    // there. It replaces one that the caller may have put under this key.
    const CComPtr<IZKMsgPack> spMessage = Util::Msg::CreateMsgPack();
    if (!spMessage || FAILED(pData->SetInterface(kKeyMsgPack, spMessage)))
        return E_NOINTERFACE;
    if (const HRESULT hr = ConvertRichEditToMsgPack(pData); FAILED(hr))
        return hr == kErrorEmptyInput ? S_OK : E_FAIL;

    const DWORD dwUin = ReadDWord(pData, kKeyUin);
    if (HasTooLongText(spMessage))
    {
        WriteFontTip({dwUin, kChatTypeFriend}, kTipTooMuchFont);
        return S_OK;
    }

    CZKCFMsgPackOLEObjEx& input = GetInputObject(dwUin);
    // The font matters only for text, so a box of faces and pictures passes without an installed
    // one.
    if (!GetTextLengths(spMessage).empty() && (!IsFontConfigExist(dwFontID) || FAILED(input.SetFontID(dwFontID))))
        return E_FAIL;

    CInputBox box(spRichEdit);
    return SUCCEEDED(RebuildInput(box, spMessage, input)) ? S_OK : E_FAIL;
}

// Characters that are objects already don't appear in the runs, so only new text is converted. The
// font is checked once there is such text; a box without any succeeds even if the font is missing.
HRESULT CZKCustomFontLogicMgr::ReplaceTypedText(DWORD dwUin, IChatRichEdit* pRichEdit)
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    const DWORD dwFontID = ReadChatFontID(spStorage, dwUin);
    CInputBox box(pRichEdit);
    std::vector<InputSegment> vecSegments;
    RETURN_IF_FAILED(box.Scan(vecSegments));
    for (const auto& [nStart, strRun, spObject] : vecSegments)
    {
        if (strRun.GetLength() > kMaxAnimatedChars)
            return E_OUTOFMEMORY;
        if (strRun.IsEmpty())
            continue;
        if (!IsFontConfigExist(dwFontID))
            return E_FAIL;

        const CScopedFlag busy(m_bBusy);
        CZKCFMsgPackOLEObjEx& input = GetInputObject(dwUin);
        if (FAILED(input.SetFontID(dwFontID)) || FAILED(input.ReplaceTextWithObjects(strRun.View(), nStart, box)))
            return E_FAIL;
        input.StartAnimationFromConfig();
    }
    return S_OK;
}

// The box is never emptied. Each element is put over what it was made from, which needs the two to line up.
HRESULT CZKCustomFontLogicMgr::RebuildInput(CInputBox& box, IZKMsgPack* pMessage, CZKCFMsgPackOLEObjEx& input)
{
    const CScopedFlag busy(m_bBusy);
    RETURN_IF_FAILED(RemovePicturesWithoutFile(box));
    // Has to come before the first put, since with unequal lengths the elements would land on the
    // wrong characters.
    if (box.GetLength() != MeasureMessage(pMessage))
        return E_FAIL;

    long nPosition = 0;
    for (DWORD i = 0, dwCount = CountElements(pMessage); i < dwCount; ++i)
    {
        if (const auto spText = GetElement<IZKMsgTextElem>(pMessage, i))
        {
            const CZKStringW strText = TextOf(spText);
            RETURN_IF_FAILED(input.InsertTextAsObjects(strText.View(), nPosition, box));
            input.StartAnimationFromConfig();
            nPosition += static_cast<long>(strText.GetLength());
            continue;
        }

        // A face or picture that can't be put in anew stays as it is.
        BYTE cFace = 0;
        if (const auto spFace = GetElement<IZKMsgFaceElem>(pMessage, i); spFace && SUCCEEDED(spFace->GetIndex(&cFace)))
            box.PutFace(nPosition, cFace);
        else if (const auto spPicture = GetElement<IZKMsgPicElem>(pMessage, i))
            box.PutPicture(nPosition, DescribePicture(spPicture));
        // Advances even if the put failed, as the old object still takes its position. For "ab", a
        // face and "c" the elements start at 0, 2 and 3, and the walk ends at 4.
        ++nPosition;
    }
    return S_OK;
}
