#pragma once

#include "hv/HostRichEdit.h"

// Puts the items on the clipboard as plain text.
void CopyAsText(HWND hOwner, const std::vector<RichItem>& vecItems);

// Empty when the clipboard holds no text.
std::wstring ReadClipboardText(HWND hOwner);
