#pragma once

#include <hublink/MsgPack.h>
#include <hv/RichEdit.h>

// Adds a message, under a line with its sender and its time, to the end of the view, and scrolls there.
void AppendMessage(IHVRichEdit* pView, DWORD dwSender, IZKMsgPack* pMessage);
