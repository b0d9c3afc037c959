#pragma once

#include <chatkit/Api.h>
#include <hublink/MsgPack.h>
#include <hv/Graphics.h>
#include <plugin/PluginHost.h>

// The client's side of the chat windows. There is at most one for each contact.
namespace Chats
{
// The host's sinks get the windows' events and fill their item points. It is held until Stop.
CHATKIT_API void Start(IPluginHost* pHost);

// Closes every chat, so it comes before the plug-in is shut down, and forgets the skin.
CHATKIT_API void Stop();

// Opens the chat, or brings it to the front. FALSE before Start, or when the window can't be made.
CHATKIT_API BOOL Open(DWORD dwUin);
CHATKIT_API void Close(DWORD dwUin);

// Shows a received message, in a window that is opened if need be.
CHATKIT_API BOOL Deliver(DWORD dwFrom, IZKMsgPack* pMessage);

// What every chat shows over its style's plain background and under its adornment; null for nothing. The open chats
// ask for their adornments again.
CHATKIT_API void SetSkinBackground(IHVBackground* pSkin);
} // namespace Chats
