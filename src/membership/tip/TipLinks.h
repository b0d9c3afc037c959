#pragma once

#include "TipBlocks.h"

// A click on the welcome tip's element of that name.
void RunTipClick(std::wstring_view element, IZKData* pReply, const TipUrls& urls);
