#pragma once

#include "TipBlocks.h"

// Stores the welcome tip in a member's message history, and writes into the reply what the history shows of it.
// The answer is 0 when nothing was stored.
int SaveLoginTipMessage(IZKData* pReply, TipUrls& urls);
