#pragma once

#include <hv/Api.h>
#include <pixmill/Pixmill.h>

// The thumb of a list that scrolls: a round bar in the track, as long as the part of the list that is in sight.
namespace ScrollThumb
{
constexpr int kWidth = 4;

// nShown of nTotal lines or pixels are in sight, from nFirst on. Nothing is drawn when all of them are. The thumb is
// as wide as the track.
HV_API void Draw(HCANVAS hCanvas, const RECT& rcTrack, int nShown, int nTotal, int nFirst);
} // namespace ScrollThumb
