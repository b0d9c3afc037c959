#include "Composer.h"

#include "hv/HostRichEdit.h"

#include <basekit/DataReaders.h>
#include <basekit/Timer.h>

namespace
{
template <class I>
CComPtr<I> Append(IZKMsgPack* pMessage, MsgElemType type)
{
    CComPtr<I> spElem;
    pMessage->CreateElement(type, IID_PPV_ARGS(&spElem));
    return spElem;
}

void AppendPicture(IZKMsgPack* pMessage, IHostPicOleObject* pPicture)
{
    RichPicInfo info{.dwMask = RichPicInfo::Path | RichPicInfo::Id | RichPicInfo::CustomData};
    pPicture->GetPicInfo(&info);

    const auto spElem = Append<IZKMsgPicElem>(pMessage, MsgElem_Picture);
    spElem->SetPath(info.strPath);
    spElem->SetId(info.id);
    spElem->SetShortcut(ReadStr(info.spCustomData, L"bsShortcut"));
}

void AppendItem(IZKMsgPack* pMessage, const RichItem& item)
{
    if (const CComQIPtr<IHostFaceOleObject> spFace{item.spObject})
    {
        int nIndex = 0;
        spFace->GetFaceIndex(&nIndex);
        Append<IZKMsgFaceElem>(pMessage, MsgElem_Face)->SetIndex(static_cast<BYTE>(nIndex));
    }
    else if (const CComQIPtr<IHostPicOleObject> spPicture{item.spObject})
        AppendPicture(pMessage, spPicture);
    else if (const CZKStringW strText = item.PlainText(); !strText.IsEmpty())
        Append<IZKMsgTextElem>(pMessage, MsgElem_Text)->SetText(strText);
}
} // namespace

CComPtr<IZKMsgPack> ComposeMessage(IHVRichEdit* pInputBox)
{
    const std::vector<RichItem> vecItems = CComQIPtr<IHostRichEdit>(pInputBox)->GetContent();
    if (vecItems.empty())
        return nullptr;

    const CComPtr<IZKMsgPack> spDraft = Util::Msg::CreateMsgPack();
    for (const RichItem& item : vecItems)
        AppendItem(spDraft, item);

    CHARFORMATW format{};
    pInputBox->GetCharFormat(&format);
    spDraft->SetProperties(Util::Msg::ConvertCharFormatRichEditToMsgPack(format));
    Util::Msg::SetMsgTime(spDraft, Util::Time::GetRegulatedTime());

    CComPtr<IZKMsgPack> spMessage;
    Util::Msg::TransformMsg(spDraft, &spMessage);
    return spMessage;
}
