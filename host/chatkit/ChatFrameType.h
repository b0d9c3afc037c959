#pragma once

#include "common/Answer.h"
#include "common/HostObject.h"

#include <chatkit/ChatSession.h>

// Names the chat with a friend, the only kind that this client has.
class CChatFrameType : public CComObjectRootEx<CComSingleThreadModel>, public IYMChatFrameType, public IFriendChatType
{
public:
    using Interfaces = InterfaceMap<IYMChatFrameType, IFriendChatType, IChatFrameIdentity>;

    explicit CChatFrameType(DWORD dwUin) : m_dwUin(dwUin) {}

    STDMETHODIMP GetUin(DWORD* pdwUin) override { return Answer(pdwUin, m_dwUin); }

    STDMETHODIMP GetChatType(int* pnChatType) override { return Answer(pnChatType, kChatTypeFriend); }

private:
    DWORD m_dwUin;
};
