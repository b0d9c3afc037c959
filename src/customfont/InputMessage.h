#pragma once

#include "InputBox.h"

#include <hublink/MsgPack.h>

#include <span>

// Between the content of an input box and a message.

// The character of a custom-font object; empty for any other.
CZKStringW CharacterOf(IUnknown* pObject);

// Such a picture has no place in a message.
bool IsPictureWithoutFile(IUnknown* pObject);

// Characters and typed text travel as plain text, in one element up to the next face or picture. The message is left as
// it was when this fails.
HRESULT FillMessage(IZKMsgPack* pMessage, std::span<const InputSegment> segments);

// What the rich edit needs to show a picture element.
RichPicInfo DescribePicture(IZKMsgPicElem* pElem);
