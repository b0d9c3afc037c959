#include <chatkit/ChatSession.h>

#include "ChatFrame.h"
#include "ChatFrameType.h"
#include "SessionCommands.h"

namespace
{
CComPtr<CChatFrame> FindChat(DWORD dwUin, int nChatType)
{
    return nChatType == kChatTypeFriend ? CChatFrame::FindChat(dwUin) : nullptr;
}
} // namespace

namespace Util::ChatSession
{
BOOL GetChatSessionMainWnd(DWORD dwUin, int nChatType, IHVFrame** ppFrame)
{
    const CComPtr<CChatFrame> spChat = FindChat(dwUin, nChatType);
    return spChat && SUCCEEDED(CComPtr(spChat->Outer()).CopyTo(ppFrame));
}

BOOL GetIDAndTypeInFromChatWnd(IHVFrame* pFrame, DWORD& dwUin, int& nChatType)
{
    const auto* pChat = dynamic_cast<CChatFrame*>(CHostElement::From(pFrame));
    if (!pChat)
        return FALSE;

    dwUin = pChat->Uin();
    nChatType = kChatTypeFriend;
    return TRUE;
}

BOOL CreateChatFrameType(DWORD dwUin, int nChatType, IYMChatFrameType** ppFrameType)
{
    return nChatType == kChatTypeFriend && SUCCEEDED(MakeObject<CChatFrameType>(dwUin).CopyTo(ppFrameType));
}

BOOL QueryChatSession(IYMChatFrameType* pFrameType, IYMChatSession** ppSession)
{
    DWORD dwUin = 0;
    if (const CComQIPtr<IFriendChatType> spFriend{pFrameType})
        spFriend->GetUin(&dwUin);

    const CComPtr<CChatFrame> spChat = CChatFrame::FindChat(dwUin);
    return spChat && SUCCEEDED(MakeObject<CSessionCommands>(spChat->InputBox()).CopyTo(ppSession));
}

BOOL WriteTipInChatSession(DWORD dwUin, int nChatType, IZKData* pTip)
{
    const CComPtr<CChatFrame> spChat = FindChat(dwUin, nChatType);
    return spChat && spChat->ShowTip(pTip);
}
} // namespace Util::ChatSession
