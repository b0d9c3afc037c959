#include "TipSlots.h"

// Volatile, because other processes write it.
[[gnu::section("TipsStyl"), gnu::shared]] volatile LONG g_nTipsCount[TipSlots::kCount] = {};

int TipSlots::ChoosePosition()
{
    int nHighest = kCount;
    while (nHighest > 0 && !IsTaken(nHighest))
        --nHighest;
    if (nHighest < kCount)
        return nHighest + 1;

    int nLowestFree = 1;
    while (nLowestFree < kCount && IsTaken(nLowestFree))
        ++nLowestFree;
    return nLowestFree;
}

void TipSlots::Take(int nPosition)
{
    g_nTipsCount[nPosition - 1] = 1;
}

void TipSlots::Free(int nPosition)
{
    g_nTipsCount[nPosition - 1] = 0;
}

bool TipSlots::IsTaken(int nPosition)
{
    return g_nTipsCount[nPosition - 1] == 1;
}
