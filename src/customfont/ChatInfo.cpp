/*
 * Finds out which chat an event or element belongs to and whether custom fonts apply there. A
 * chat's kind is read from the interfaces that its frame type answers to, and the client version
 * of the signed-in user narrows the kinds further. The event handlers ask here before they touch a
 * font.
 */
#include "ChatInfo.h"

#include "ElementHelpers.h"

#include <hublink/Contact.h>

#include <algorithm>

namespace
{
constexpr WORD kFirstVersionWithAllChats = 3427;
constexpr IID kCustomFontChatKinds[] = {IID_IFriendChatType, IID_IGroupChatType, IID_IDiscussionChatType,
                                        IID_IStrangerChatType};

// The reference that QueryInterface gives is dropped at once, since the answer alone counts. A
// null frame type is of no kind.
bool IsOfKind(IYMChatFrameType* pFrameType, REFIID kind)
{
    CComPtr<IUnknown> spKind;
    return pFrameType && SUCCEEDED(pFrameType->QueryInterface(kind, reinterpret_cast<void**>(&spKind)));
}
} // namespace

CComPtr<IZKData> MakeInputData(IUnknown* pInputBox, DWORD dwUin)
{
    CComPtr<IZKData> spData = Util::Data::CreateZKData();
    if (spData)
    {
        spData->SetInterface(kKeyRichEdit, pInputBox);
        spData->SetDWord(kKeyUin, dwUin);
    }
    return spData;
}

ChatId IdentifyChat(IChatFrameIdentity* pIdentity)
{
    ChatId chat;
    if (pIdentity)
    {
        pIdentity->GetUin(&chat.dwUin);
        pIdentity->GetChatType(&chat.nType);
    }
    return chat;
}

ChatId IdentifyChatOf(IHVElement* pElement)
{
    ChatId chat;
    if (IHVFrame* pFrame = GetFrameOf(pElement))
        Util::ChatSession::GetIDAndTypeInFromChatWnd(pFrame, chat.dwUin, chat.nType);
    return chat;
}

CComPtr<IYMChatFrameType> MakeChatFrameType(ChatId chat)
{
    CComPtr<IYMChatFrameType> spFrameType;
    Util::ChatSession::CreateChatFrameType(chat.dwUin, chat.nType, &spFrameType);
    return spFrameType;
}

bool IsCustomFontChat(IYMChatFrameType* pFrameType)
{
    return std::ranges::any_of(kCustomFontChatKinds, [=](REFIID kind) { return IsOfKind(pFrameType, kind); });
}

bool IsOldClient()
{
    // Version 3426 still counts as old, 3427 no longer does.
    return Util::Contact::GetIMVersion(Util::Contact::GetSelfUin()) < kFirstVersionWithAllChats;
}

bool IsBarredByOldClient(IYMChatFrameType* pFrameType)
{
    // On an old client a null frame type is barred as well, because it isn't a friend chat.
    return IsOldClient() && !IsOfKind(pFrameType, IID_IFriendChatType);
}

BOOL IsOwnMessage(IZKData* pData)
{
    return ReadBool(ReadData(pData, L"iMsgData"), L"bSelfMsg");
}
