/*
 * Makes changed copies of messages and leaves the originals alone. Copy duplicates a message by
 * saving and loading it, and TakeElems empties the duplicate. The callers then put the elements
 * back in order: CopyWithoutPictures with text in place of pictures, TransformMsg with
 * neighbouring plain texts joined. The last function turns a rich edit's character format into
 * font data.
 */
#include "Messages.h"

#include "common/MessageReaders.h"

#include <hv/RichEdit.h>

namespace
{
constexpr LPCWSTR kPictureWithoutShortcut = L"[Picture]";

CComPtr<IZKMsgPack> Copy(IZKMsgPack* pMessage)
{
    CZKBuffer bufContent;
    const CComPtr<IZKMsgPack> spCopy = Util::Msg::CreateMsgPack();
    // A null message ends up here too, so the public functions need no check of their own.
    if (!pMessage || FAILED(pMessage->Save(&bufContent)) || FAILED(spCopy->Load(bufContent)))
        return nullptr;
    return spCopy;
}

// Leaves the message with its properties and no elements.
std::vector<CComPtr<IZKMsgElem>> TakeElems(IZKMsgPack* pMessage)
{
    std::vector<CComPtr<IZKMsgElem>> vecElems = ElemsOf(pMessage);
    // Going from the end keeps the remaining indexes valid: three elements are removed as 2, 1, 0.
    for (auto dwLeft = static_cast<DWORD>(vecElems.size()); dwLeft > 0; --dwLeft)
        pMessage->RemoveElem(dwLeft - 1);
    return vecElems;
}

// Null for any other element, and for a text to which something is attached.
CComPtr<IZKMsgTextElem> AsPlainText(IZKMsgElem* pElem)
{
    GUID id;
    CZKBSTR bsName;
    CComPtr<IZKData> spAttached;
    // Success means that something is attached. Such a text must stay an element of its own, since
    // joining it would lose or spread the attachment.
    if (SUCCEEDED(pElem->GetCustomObject(&id, &bsName, &spAttached)))
        return nullptr;
    return CComQIPtr<IZKMsgTextElem>(pElem);
}

void AppendAsText(IZKMsgPack* pMessage, IZKMsgPicElem* pPicture)
{
    CZKStringW strShortcut;
    pPicture->GetShortcut(strShortcut.Receive());

    CComPtr<IZKMsgTextElem> spText;
    if (SUCCEEDED(pMessage->CreateElement(MsgElem_Text, IID_PPV_ARGS(&spText))))
        spText->SetText(strShortcut.IsEmpty() ? kPictureWithoutShortcut : strShortcut.GetString());
}
} // namespace

CComPtr<IZKMsgPack> CopyWithoutPictures(IZKMsgPack* pMessage)
{
    const CComPtr<IZKMsgPack> spCopy = Copy(pMessage);
    if (!spCopy)
        return nullptr;

    for (IZKMsgElem* pElem : TakeElems(spCopy))
    {
        if (const CComQIPtr<IZKMsgPicElem> spPicture{pElem})
            AppendAsText(spCopy, spPicture);
        else
            spCopy->AppendElem(pElem);
    }
    return spCopy;
}

BOOL Util::Msg::TransformMsg(IZKMsgPack* pPack, IZKMsgPack** ppTransformed)
{
    const CComPtr<IZKMsgPack> spCopy = Copy(pPack);
    if (!spCopy)
        return FALSE;

    // The plain text that the next one may be joined to. It is null at the start and after any
    // other element, so "a", "b", picture, "c" becomes "ab", picture, "c".
    CComPtr<IZKMsgTextElem> spRun;
    for (IZKMsgElem* pElem : TakeElems(spCopy))
    {
        const CComPtr<IZKMsgTextElem> spText = AsPlainText(pElem);
        if (spRun && spText)
        {
            spRun->SetText(TextOf(spRun) + TextOf(spText));
            continue;
        }
        spCopy->AppendElem(pElem);
        spRun = spText;
    }
    return SUCCEEDED(spCopy.CopyTo(ppTransformed));
}

CComPtr<IZKData> Util::Msg::ConvertCharFormatRichEditToMsgPack(const CHARFORMATW& format)
{
    // A name that fills the whole array has no terminator, so the length is bounded by the array's
    // size.
    const CZKStringW strFace = std::wstring_view(format.szFaceName, wcsnlen(format.szFaceName, LF_FACESIZE));
    CComPtr<IZKData> spFont = Data::CreateZKData();
    spFont->SetStr(L"strFontName", strFace);
    // The height is in twips, 20 to a point: 240 gives 12. The division drops fractions, so 210
    // gives 10.
    spFont->SetInt(L"nFontSize", format.yHeight / kTwipsPerPoint);
    // dwMask isn't consulted, so the caller must pass a format whose effects, height, colour and
    // face name are all filled in.
    spFont->SetBool(L"bBold", format.dwEffects & CFE_BOLD);
    spFont->SetBool(L"bItalic", format.dwEffects & CFE_ITALIC);
    spFont->SetBool(L"bUnderline", format.dwEffects & CFE_UNDERLINE);
    spFont->SetDWord(L"dwColor", format.crTextColor);
    return spFont;
}
