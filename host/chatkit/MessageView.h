#pragma once

#include <hublink/MsgPack.h>
#include <hv/RichEdit.h>

// Adds a message, under a line with its sender and its time, to the end of the view, and scrolls there. One that is
// absurdly long is cut short.
void AppendMessage(IHVRichEdit* pView, DWORD dwSender, IZKMsgPack* pMessage);
