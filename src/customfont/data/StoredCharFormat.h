#pragma once

#include <plugin/StorageServices.h>

#include <richedit.h>

// The input box's character format, and the font that it was set for, as a node of the configuration holds them.

void SerializeCharFormat(const CHARFORMATW& format, IConfigNode& node, DWORD dwFontID);

// Either output may be null. A field that the node lacks keeps its value.
HRESULT ParseCharFormat(IConfigNode& node, CHARFORMATW* pFormat, DWORD* pdwFontID);
