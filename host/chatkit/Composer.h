#pragma once

#include <hublink/MsgPack.h>
#include <hv/RichEdit.h>

// The message that the input box holds, in its font and stamped with the present time. Null when the box is empty.
CComPtr<IZKMsgPack> ComposeMessage(IHVRichEdit* pInputBox);
