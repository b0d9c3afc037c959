#pragma once

#include <hv/RichEdit.h>

// The format itself when its face can show the text, and otherwise the same in the default face. Not every rich edit
// looks for missing characters in other fonts.
CHARFORMATW WithFaceFor(std::wstring_view text, CHARFORMATW format);
