#pragma once

#include <pixmill/Pixmill.h>

// Arithmetic on premultiplied pixels, two channels at a time.

constexpr ARGB kOpaque = 0xFF000000;
constexpr ARGB kEvenChannels = 0x00FF00FF;

// Every channel times nFactor / 255, rounded.
inline ARGB Scale(ARGB pixel, UINT nFactor)
{
    const auto scale = [nFactor](ARGB pair) {
        const ARGB product = pair * nFactor + 0x00800080;
        return (product + (product >> 8 & kEvenChannels)) >> 8 & kEvenChannels;
    };
    return scale(pixel & kEvenChannels) | scale(pixel >> 8 & kEvenChannels) << 8;
}

inline ARGB Premultiply(ARGB color)
{
    return Scale(color | kOpaque, color >> 24);
}

// nWeight / 256 of the way from the one to the other.
inline ARGB Mix(ARGB from, ARGB to, UINT nWeight)
{
    const auto mix = [nWeight](ARGB a, ARGB b) {
        return ((a & kEvenChannels) * (256 - nWeight) + (b & kEvenChannels) * nWeight) >> 8 & kEvenChannels;
    };
    return mix(from, to) | mix(from >> 8, to >> 8) << 8;
}

inline void BlendOnto(ARGB& target, ARGB source)
{
    if (source >= kOpaque)
        target = source;
    else if (source)
        target = source + Scale(target, 255 - (source >> 24));
}
