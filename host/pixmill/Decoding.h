#pragma once

#include <pixmill/Pixmill.h>

#include <span>
#include <vector>

namespace Pixmill
{
struct Still
{
    UniqueTexture texture;
    DWORD dwMilliseconds;
};

// The first stills of a PNG or GIF file, or of an icon file that holds a PNG. None when the file is damaged, absurdly
// large or of another kind.
PIXMILL_API std::vector<Still> Decode(std::span<const BYTE> file, UINT nMaxStills);
} // namespace Pixmill
