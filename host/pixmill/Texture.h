#pragma once

#include "Surface.h"
#include "common/HostObject.h"

#include <optional>

// A finished picture, and how it is to be drawn.
struct PixmillTexture : CLiveObject<PixmillTexture>
{
    explicit PixmillTexture(CSurface pixels) : surface(std::move(pixels)) {}

    CSurface surface;
    bool bMask = false;
    std::optional<POINT> repeatedEdge;
};
