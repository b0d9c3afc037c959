#pragma once

#include <windows.h>

// The ten places on the screen for welcome tips, shared by every process that has loaded the module. Nothing is
// locked: two clients that choose at the same moment may get the same place, which does no harm.
namespace TipSlots
{
constexpr int kCount = 10;

// One past the highest position that is taken. Past the last there is none: then the lowest free one, or the last.
int ChoosePosition();

// Positions count from 1.
void Take(int nPosition);
void Free(int nPosition);
bool IsTaken(int nPosition);
} // namespace TipSlots
