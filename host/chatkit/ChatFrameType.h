#pragma once

#include "common/HostObject.h"

#include <chatkit/ChatSession.h>

// Names the chat with a friend, the only kind that this client has.
class CChatFrameType : public CComObjectRootEx<CComSingleThreadModel>, public IYMChatFrameType, public IFriendChatType
{
public:
    using Interfaces = InterfaceMap<IYMChatFrameType, IFriendChatType, IChatFrameIdentity>;

    explicit CChatFrameType(DWORD dwUin) : m_dwUin(dwUin) {}

    STDMETHODIMP GetUin(DWORD* pdwUin) override
    {
        if (!pdwUin)
            return E_POINTER;

        *pdwUin = m_dwUin;
        return S_OK;
    }

    STDMETHODIMP GetChatType(int* pnChatType) override
    {
        if (!pnChatType)
            return E_POINTER;

        *pnChatType = kChatTypeFriend;
        return S_OK;
    }

private:
    DWORD m_dwUin;
};
