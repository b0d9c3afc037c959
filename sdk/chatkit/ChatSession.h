#pragma once

#include <chatkit/Api.h>
#include <hv/Element.h>

constexpr int kChatTypeFriend = 0;
constexpr int kChatTypeUnknown = -1;

// Names a chat. Its kind is told by which of the interfaces below it answers.
DECLARE_UUID(IYMChatFrameType, "AF705184-31D5-4571-B457-2795DF63DF55");
struct IYMChatFrameType : IUnknown
{
};

DECLARE_UUID(IChatFrameIdentity, "4322E00D-F41C-4AAE-8A4C-4E024E861C7E");
struct IChatFrameIdentity : IUnknown
{
    STDMETHOD(GetUin)(DWORD* pdwUin) = 0;
    STDMETHOD(GetChatType)(int* pnChatType) = 0;
};

DECLARE_UUID(IFriendChatType, "7A1E3248-0786-48AE-92C6-9DC62283CCDC");
struct IFriendChatType : IChatFrameIdentity
{
};

// These three have no operations that a plug-in calls.
DECLARE_UUID(IGroupChatType, "CA98F745-7099-433A-8965-77594013246E");
DECLARE_UUID(IDiscussionChatType, "AC130DE5-C7AB-4698-9638-8062F93B27C9");
DECLARE_UUID(IStrangerChatType, "080E768F-F3A2-4DA4-AD71-CEF73CFE14D8");

DECLARE_UUID(IYMChatSession, "94D1E6B7-0A53-4B2C-8F79-C5E82A46D013");
struct IYMChatSession : IUnknown
{
};

// Gives the input box the CHARFORMATW whose address is the number "dwChatFormat", which is as wide as a pointer.
constexpr DWORD kChatCommandSetCharFormat = 200;

DECLARE_UUID(IChatSessionCommand, "0D3F5C3C-F02F-44BC-ACB9-56D9DAD16C96");
struct IChatSessionCommand : IUnknown
{
    STDMETHOD(ChatSessionCommand)(DWORD dwCommand, IZKData* pData) = 0;
};

DECLARE_UUID(IChatFrame, "4FF1A1C0-C91E-4322-A068-77DA38B1C3D4");
struct IChatFrame : IUnknown
{
    STDMETHOD(IsAlphaSupported)(BOOL* pbSupported) = 0;
};

namespace Util::ChatSession
{
CHATKIT_API BOOL GetChatSessionMainWnd(DWORD dwUin, int nChatType, IHVFrame** ppFrame);

// The outputs are left alone when the frame is no chat window.
CHATKIT_API BOOL GetIDAndTypeInFromChatWnd(IHVFrame* pFrame, DWORD& dwUin, int& nChatType);
CHATKIT_API BOOL CreateChatFrameType(DWORD dwUin, int nChatType, IYMChatFrameType** ppFrameType);
CHATKIT_API BOOL QueryChatSession(IYMChatFrameType* pFrameType, IYMChatSession** ppSession);

// Shows a tip bar: "strText", "nIconIndex", "nLifetime" (ms), "nMaxLineCount", and for its links the arrays of texts
// "parrSubItems" and "parrSubLinks".
CHATKIT_API BOOL WriteTipInChatSession(DWORD dwUin, int nChatType, IZKData* pTip);
} // namespace Util::ChatSession
