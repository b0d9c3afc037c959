#pragma once

#include "Texture.h"

#include <vector>

// Reads a part of a texture, row by row, as if it had another size.
class CSampler
{
public:
    CSampler(const PixmillTexture& texture, const RECT& rcSource, SIZE sizeTarget, bool bSmooth);

    // Valid until the next call. Every call asks for the same columns.
    std::span<const ARGB> Row(int y, int xFirst, size_t nCount);

private:
    enum class Method
    {
        Copy,
        Extend,
        Nearest,
        Interpolate,
        Average,
    };

    // The source's columns or rows from which one of the target's is made.
    struct Tap
    {
        int nFirst;
        int nLast;
        UINT nWeight; // of the last, in 256ths
    };

    Method ChooseMethod(bool bSmooth) const;
    Tap TapAt(int nTarget, LONG POINT::*pAxis) const;
    ARGB Sample(const Tap& column, const Tap& row) const;
    ARGB Average(const Tap& column, const Tap& row) const;

    const PixmillTexture& m_texture;
    const POINT m_sourceStart;
    const POINT m_sourceExtent;
    const POINT m_targetExtent;
    const Method m_method;
    std::vector<Tap> m_vecColumns;
    std::vector<ARGB> m_vecRow;
};
