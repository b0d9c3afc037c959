#include "Pixels.h"

#include <algorithm>
#include <cmath>

ARGB AHSLtoARGB(DWORD dwAhsl)
{
    const double hueInTwelfths = (dwAhsl >> 16 & 0xFF) * 12 / 256.0;
    const double saturation = (dwAhsl >> 8 & 0xFF) / 255.0;
    const double lightness = (dwAhsl & 0xFF) / 255.0;
    const double swing = saturation * std::min(lightness, 1 - lightness);

    // A channel is full within two twelfths of its own hue, and empty from four twelfths on.
    const auto channel = [&](int nOwnHue) {
        const double distance = std::abs(std::remainder(hueInTwelfths - nOwnHue, 12));
        return static_cast<ARGB>(std::lround(255 * (lightness + swing * std::clamp(3 - distance, -1.0, 1.0))));
    };
    return (dwAhsl & kOpaque) | channel(0) << 16 | channel(4) << 8 | channel(8);
}
