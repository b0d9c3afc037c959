#pragma once

#include <hublink/MsgPack.h>

#include <optional>

// A message names its font in its first flag element: one byte for the flag's kind, then the id, low byte first.

// A flag element that exists keeps its bytes, and gets the id after them.
void AddFontFlag(IZKMsgPack* pMessage, DWORD dwFontID);

// None without a flag element; 0 when that is too short to hold an id.
std::optional<DWORD> ReadFontFlag(IZKMsgPack* pMessage);
