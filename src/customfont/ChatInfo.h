#pragma once

#include <chatkit/ChatSession.h>

// Keys of the chat events' data.
constexpr LPCWSTR kKeyRichEdit = L"interfaceRichEdit";
constexpr LPCWSTR kKeyChatFrameType = L"interfaceChatType";
constexpr LPCWSTR kKeyUin = L"dwUin";
constexpr LPCWSTR kKeyMsgPack = L"iMsgPack";

struct ChatId
{
    DWORD dwUin = 0;
    int nType = kChatTypeUnknown;
};

// What the input-box operations are given: the box and the contact of its chat. None when memory has run out.
CComPtr<IZKData> MakeInputData(IUnknown* pInputBox, DWORD dwUin);

// Both give the defaults when the object doesn't tell.
ChatId IdentifyChat(IChatFrameIdentity* pIdentity);
ChatId IdentifyChatOf(IHVElement* pElement);

CComPtr<IYMChatFrameType> MakeChatFrameType(ChatId chat);

bool IsCustomFontChat(IYMChatFrameType* pFrameType);

// An old client has custom fonts in friend chats only, and its events don't bring the input box along.
bool IsOldClient();
bool IsBarredByOldClient(IYMChatFrameType* pFrameType);

// Of the data of CFE_BeforeShowMsgInShowMsgFrame.
BOOL IsOwnMessage(IZKData* pData);
