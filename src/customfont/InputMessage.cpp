#include "InputMessage.h"

#include "CFStaticRichObj.h"
#include "MsgElements.h"
#include "data/CFServices.h"

#include <basekit/FileSystem.h>
#include <basekit/Timer.h>

#include <bit>

namespace
{
// Pictures of this kind can't go without a shortcut.
constexpr DWORD kKindWithShortcut = 3;
constexpr LPCWSTR kFallbackShortcut = L"ABC";

constexpr DWORD kPictureDetails =
    RichPicInfo::Kind | RichPicInfo::Id | RichPicInfo::CustomId | RichPicInfo::CoreName | RichPicInfo::CustomData;

RichPicInfo QueryPicture(IHostPicOleObject* pPicture, DWORD dwMask)
{
    RichPicInfo info{.dwMask = dwMask};
    pPicture->GetPicInfo(&info);
    return info;
}

CComPtr<IZKData> LoadMessageFont()
{
    CHARFORMATW format{.cbSize = sizeof(CHARFORMATW)};
    if (CComPtr<IZKCFDataStorageMgr> spStorage; GetCFDataStorageMgr(&spStorage))
        spStorage->GetCFCharFormatFromReg(&format, nullptr);
    return Util::Msg::ConvertCharFormatRichEditToMsgPack(format);
}

HRESULT AppendFace(IZKMsgPack* pMessage, IHostFaceOleObject* pFace)
{
    int nIndex = -1;
    pFace->GetFaceIndex(&nIndex);
    if (nIndex < 0)
        return S_OK;

    const auto spElem = AppendNewElement<IZKMsgFaceElem>(pMessage, MsgElem_Face);
    return spElem ? spElem->SetIndex(static_cast<BYTE>(nIndex)) : E_FAIL;
}

HRESULT SetPictureWidth(IZKMsgPicElem* pElem, int nWidth)
{
    CComPtr<IZKData> spData;
    pElem->GetData(&spData);
    if (!spData)
        spData = Util::Data::CreateZKData();
    if (!spData)
        return E_OUTOFMEMORY;

    spData->SetInt(L"nRichPicWidth", nWidth);
    return pElem->SetData(spData);
}

HRESULT AppendPicture(IZKMsgPack* pMessage, IHostPicOleObject* pPicture)
{
    if (IsPictureWithoutFile(pPicture))
        return S_OK;

    const auto spElem = AppendNewElement<IZKMsgPicElem>(pMessage, MsgElem_Picture);
    if (!spElem)
        return E_FAIL;

    const RichPicInfo details = QueryPicture(pPicture, kPictureDetails);
    const CZKStringW strShortcut = ReadStr(details.spCustomData, L"bsShortcut");
    const auto kind = std::bit_cast<std::array<BYTE, sizeof(DWORD)>>(details.dwKind);
    spElem->SetPath(QueryPicture(pPicture, RichPicInfo::Path).strPath);
    spElem->SetShortcut(strShortcut.IsEmpty() && details.dwKind == kKindWithShortcut ? kFallbackShortcut
                                                                                     : strShortcut.GetString());
    spElem->SetId(details.id);
    spElem->SetKind(CZKBuffer(kind.begin(), kind.end()));

    int nWidth = -1;
    pPicture->GetWidth(&nWidth);
    return nWidth > 0 ? SetPictureWidth(spElem, nWidth) : S_OK;
}

HRESULT AppendSegments(IZKMsgPack* pMessage, std::span<const InputSegment> segments)
{
    std::wstring pending;
    for (const InputSegment& segment : segments)
    {
        const CComQIPtr<IHostFaceOleObject> spFace(segment.spObject);
        const CComQIPtr<IHostPicOleObject> spPicture(segment.spObject);
        pending.append(segment.strRun.View()).append(CharacterOf(segment.spObject).View());

        if (!pending.empty() && (spFace || spPicture || !segment.spObject))
            RETURN_IF_FAILED(AppendText(pMessage, std::exchange(pending, {})));
        if (spFace)
            RETURN_IF_FAILED(AppendFace(pMessage, spFace));
        if (spPicture)
            RETURN_IF_FAILED(AppendPicture(pMessage, spPicture));
    }
    return S_OK;
}
} // namespace

CZKStringW CharacterOf(IUnknown* pObject)
{
    CZKStringW strChar;
    if (const CComQIPtr<IZKCFStaticRichObj> spCharacter{pObject})
        spCharacter->GetText(strChar);
    return strChar;
}

bool IsPictureWithoutFile(IUnknown* pObject)
{
    const CComQIPtr<IHostPicOleObject> spPicture(pObject);
    return spPicture && !FS::IsFileExist(QueryPicture(spPicture, RichPicInfo::Path).strPath);
}

HRESULT FillMessage(IZKMsgPack* pMessage, std::span<const InputSegment> segments)
{
    CComPtr<IZKMsgPack> spDraft = Util::Msg::CreateMsgPack();
    if (!spDraft)
        return E_FAIL;

    spDraft->SetProperties(LoadMessageFont());
    RETURN_IF_FAILED(AppendSegments(spDraft, segments));
    if (CComPtr<IZKMsgPack> spTransformed; Util::Msg::TransformMsg(spDraft, &spTransformed) && spTransformed)
        spDraft = spTransformed;

    CZKBuffer bufContent;
    RETURN_IF_FAILED(spDraft->Save(&bufContent));
    RETURN_IF_FAILED(pMessage->Load(bufContent));
    Util::Msg::SetMsgTime(pMessage, Util::Time::GetRegulatedTime());
    return S_OK;
}

RichPicInfo DescribePicture(IZKMsgPicElem* pElem)
{
    RichPicInfo info{.dwMask = RichPicInfo::Path | RichPicInfo::Visible | RichPicInfo::Kind};
    pElem->GetId(&info.id);
    pElem->GetCustomObject(&info.customId, info.strCoreName.Receive(), &info.spCustomData);
    pElem->GetShortcut(info.strShortcut.Receive());
    pElem->GetPath(info.strPath.Receive());
    pElem->GetData(&info.spElemData);
    if (info.spCustomData)
        info.spCustomData->SetStr(L"strCoreName", info.strCoreName);
    return info;
}
