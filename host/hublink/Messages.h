#pragma once

#include <hublink/MsgPack.h>

// A copy in which each picture has become its shortcut text, so that no path crosses between two users. Null when the
// message can't be copied.
CComPtr<IZKMsgPack> CopyWithoutPictures(IZKMsgPack* pMessage);
