/*
 * Rebuilds chat messages so that their text becomes animated objects, and keeps those animations
 * by chat. GenerateCustomFont decides whether a message is considered, and RebuildMessage reads
 * the font from the message's flag, assembles a new pack and swaps its elements into the original.
 * Only after that swap are the animations filed under the chat, where ActivateChatObjects runs or
 * pauses them until RemoveChatObjects drops them. A message that is to stay plain keeps its
 * elements.
 */
#include "CustomFontLogicMgr.h"

#include "Broadcast.h"
#include "ChatFont.h"
#include "FontFlag.h"
#include "FontTips.h"
#include "MsgElements.h"
#include "data/FontFiles.h"
#include "data/FontLog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
constexpr LPCWSTR kReportFirstUse = L"BF43D447-728A-4734-A4C6-2BBDF83F6BDA";

// Elements of other types don't survive the rebuilding.
constexpr BYTE kCarriedTypes[] = {MsgElem_Text,          MsgElem_Face, MsgElem_Picture, MsgElem_GroupPicture,
                                  MsgElem_CustomPicture, MsgElem_Ole,  MsgElem_Flag};

bool IsCarried(BYTE cType)
{
    return std::ranges::count(kCarriedTypes, cType) > 0;
}

void CarryElement(IZKMsgPack* pSource, DWORD dwIndex, BYTE cType, IZKMsgPack* pTarget)
{
    if (!IsCarried(cType))
        return;
    if (const auto spElem = GetElement<IZKMsgElem>(pSource, dwIndex))
        pTarget->AppendElem(spElem);
}

using Elements = std::vector<CComPtr<IZKMsgElem>>;

// The pack's elements, all of them or those of the carried types; none when one of them can't be read.
std::optional<Elements> ReadElements(IZKMsgPack* pPack, bool bCarriedOnly)
{
    DWORD dwCount = 0;
    if (FAILED(pPack->GetElemCount(&dwCount)))
        return std::nullopt;

    // The references in this list keep the elements alive after PutElements has taken them out of
    // their pack.
    Elements elements;
    for (DWORD i = 0; i < dwCount; ++i)
    {
        BYTE cType = 0;
        if (FAILED(pPack->GetElemType(i, &cType)))
            return std::nullopt;
        if (bCarriedOnly && !IsCarried(cType))
            continue;

        auto spElem = GetElement<IZKMsgElem>(pPack, i);
        if (!spElem)
            return std::nullopt;
        elements.push_back(std::move(spElem));
    }
    return elements;
}

HRESULT PutElements(IZKMsgPack* pPack, const Elements& elements)
{
    DWORD dwCount = 0;
    RETURN_IF_FAILED(pPack->GetElemCount(&dwCount));
    // Takes index 0 each time, because the rest move up. A failure here or below leaves the pack
    // half changed, so the caller needs a list to restore it from.
    for (; dwCount > 0; --dwCount)
        RETURN_IF_FAILED(pPack->RemoveElem(0));
    for (IZKMsgElem* pElem : elements)
        RETURN_IF_FAILED(pPack->AppendElem(pElem));
    return S_OK;
}

// The target keeps its properties, which Clear would empty. A message must never be shown short: everything is read
// before anything changes, and a target that refuses a change is put back as it was.
HRESULT ReplaceMsgPack(IZKMsgPack* pSource, IZKMsgPack* pTarget)
{
    // Only the source is filtered. The original is read in full, so that putting it back also
    // returns the types that a rebuilding drops.
    const std::optional<Elements> source = ReadElements(pSource, true);
    const std::optional<Elements> original = ReadElements(pTarget, false);
    if (!source || !original)
        return E_FAIL;

    if (SUCCEEDED(PutElements(pTarget, *source)))
        return S_OK;
    PutElements(pTarget, *original);
    return E_FAIL;
}

// Such a text belongs to another feature.
bool HasCustomObject(IZKMsgElem* pElem)
{
    GUID id{};
    CZKBSTR bsName;
    CComPtr<IZKData> spObject;
    pElem->GetCustomObject(&id, &bsName, &spObject);
    return spObject;
}

// 0 for a message that is to stay plain.
DWORD GetFontToShow(IZKMsgPack* pMessage, IZKData* pProperties)
{
    // No flag and an unusable id both keep the message plain. They are told apart only for the
    // log.
    const std::optional<DWORD> fontID = ReadFontFlag(pMessage);
    if (!fontID)
    {
        FONT_LOG(L"GenerateCustomFont---从FLAG中没有GET出的FONTID,此条消息没有标识，不合成");
        return 0;
    }
    if (*fontID == 0 || !IsFontConfigExist(*fontID))
    {
        FONT_LOG(L"GenerateCustomFont---从FLAG中GET出的FONTID不合法，不知道是谁射的！ID;%d", *fontID);
        return 0;
    }

    // Messages from before the login don't move. With a login time of 1000, one sent at 999 gives
    // 0, while one sent at 1000 keeps its font unless it is an automatic reply or an offline
    // message.
    const bool bBeforeLogin = Util::Msg::GetMsgTime(pMessage) < LONGLONG{Util::Time::GetLoginServerTime()};
    const bool bOffline = ReadBool(ReadData(pProperties, L"pCustomData"), L"bOfflineMsg") == TRUE;
    return ReadBool(pProperties, L"bAutoReply") || bBeforeLogin || bOffline ? 0 : *fontID;
}

// The properties may be shared with another message, so it is a copy that changes.
void ShowInFontFace(IZKMsgPack* pMessage, IZKData* pProperties, DWORD dwFontID)
{
    // If the configuration or the copy can't be had, the message keeps its own face. The text
    // won't move, so the face of frame 0 is enough.
    const SharedFontConfig spConfig = LoadFontConfig(dwFontID);
    const CComPtr<IZKData> spCopy = Util::Data::CreateZKData();
    if (!spConfig || !spCopy || FAILED(pProperties->CopyTo(spCopy)))
        return;

    CZKStringW strFace;
    spConfig->GetCFFontType(0, &strFace);
    spCopy->SetStr(L"strFontName", strFace);
    pMessage->SetProperties(spCopy);
}
} // namespace

STDMETHODIMP CZKCustomFontLogicMgr::Initialize()
{
    m_bFirstUseReportPending = true;
    m_bBusy = false;
    return S_OK;
}

STDMETHODIMP CZKCustomFontLogicMgr::GenerateCustomFont(IYMChatFrameType* pFrameType, IZKData* pData)
{
    const auto spMessage = ReadInterface<IZKMsgPack>(pData, kKeyMsgPack);
    if (!pFrameType || !spMessage)
        return E_NOINTERFACE;

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    const ChatId chat = IdentifyChat(CComQIPtr<IChatFrameIdentity>(pFrameType));
    // The chat's font setting is asked only for the user's own messages. For those of others, the
    // flag in the message decides.
    if (IsOwnMessage(pData))
    {
        if (!ReadChatFontFlag(spStorage, chat.dwUin))
        {
            FONT_LOG(L"GenerateCustomFont--------此条消息是自己的，但是不是炫彩字，return!");
            return E_NOINTERFACE;
        }
        // exchange clears the flag while reading it, so the report goes out at most once after
        // each Initialize.
        if (std::exchange(m_bFirstUseReportPending, false))
            OnReport(kReportFirstUse);
    }
    return RebuildMessage(chat, spMessage);
}

STDMETHODIMP CZKCustomFontLogicMgr::ActivateChatObjects(DWORD dwUin)
{
    // Visits every chat, so activating 2 among 1, 2 and 3 also pauses 1 and 3. An id without
    // messages pauses them all.
    for (auto& [dwChatUin, animations] : m_mapMessageObjects)
        std::ranges::for_each(animations,
                              dwChatUin == dwUin ? &CZKCFMsgPackOLEObj::Activate : &CZKCFMsgPackOLEObj::Deactivate);
    return S_OK;
}

// Erasing destroys the chat's message animations, and RemoveChatEntry then does the same for its
// input box. A chat without entries is no error.
STDMETHODIMP CZKCustomFontLogicMgr::RemoveChatObjects(DWORD dwUin)
{
    m_mapMessageObjects.erase(dwUin);
    return RemoveChatEntry(dwUin);
}

STDMETHODIMP CZKCustomFontLogicMgr::RemoveChatEntry(DWORD dwUin)
{
    m_mapInputObjects.erase(dwUin);
    return S_OK;
}

// The message's elements change only at the end, once every text has passed.
HRESULT CZKCustomFontLogicMgr::RebuildMessage(ChatId chat, IZKMsgPack* pMessage)
{
    const CComPtr<IZKMsgPack> spRebuilt = Util::Msg::CreateMsgPack();
    if (!spRebuilt)
        return E_FAIL;

    // Kept local until the end, so that an early return destroys what was built and
    // m_mapMessageObjects stays unchanged.
    Animations animations;
    for (DWORD i = 0, dwCount = CountElements(pMessage); i < dwCount; ++i)
    {
        BYTE cType = 0;
        if (FAILED(pMessage->GetElemType(i, &cType)))
            return E_FAIL;

        const auto spText = GetElement<IZKMsgTextElem>(pMessage, i);
        if (!spText || HasCustomObject(spText))
        {
            CarryElement(pMessage, i, cType, spRebuilt);
            continue;
        }

        CComPtr<IZKData> spProperties;
        if (FAILED(pMessage->GetProperties(&spProperties)) || !spProperties)
            return E_FAIL;

        const DWORD dwFontID = GetFontToShow(pMessage, spProperties);
        if (dwFontID == 0)
            return S_OK;

        // A text of 120 characters still moves. One of 121 keeps the whole message still, even if
        // its other texts are short.
        if (TextOf(spText).GetLength() > kMaxAnimatedChars)
        {
            WriteFontTip(chat, kTipTooMuchFont);
            ShowInFontFace(pMessage, spProperties, dwFontID);
            return S_OK;
        }

        CZKCFMsgPackOLEObj& animation = animations.emplace_back();
        if (FAILED(animation.LoadConfig(dwFontID)) || FAILED(animation.TransformMsgPack(i, pMessage, spRebuilt)))
            return E_FAIL;
    }

    // With nothing to carry over, the message is left alone instead of being emptied.
    if (CountElements(spRebuilt) > 0)
        RETURN_IF_FAILED(ReplaceMsgPack(spRebuilt, pMessage));

    Animations& chatAnimations = m_mapMessageObjects[chat.dwUin];
    // splice relinks the list nodes without copying, so the animation objects keep their
    // addresses.
    chatAnimations.splice(chatAnimations.end(), animations);
    return S_OK;
}
