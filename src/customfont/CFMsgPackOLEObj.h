#pragma once

#include "CFAnimation.h"
#include "CFRichObj.h"

#include <hublink/MsgPack.h>

// Turns one text element of a shown message into a row of character objects, and keeps them moving.
class CZKCFMsgPackOLEObj : public CZKCFAnimation<IZKCFRichObj>
{
public:
    HRESULT LoadConfig(DWORD dwFontID);

    // Appends the characters of the source's text element to the destination, and starts the animation.
    HRESULT TransformMsgPack(DWORD dwIndex, IZKMsgPack* pSource, IZKMsgPack* pDestination);

private:
    HRESULT AddCharObject(DWORD dwPosition, const CZKStringW& strChar, IZKMsgPack* pDestination);
};
