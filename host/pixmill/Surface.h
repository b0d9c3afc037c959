#pragma once

#include "Dib.h"

#include <span>

// The pixels of a canvas or a texture: plain memory, until someone asks for a device context.
class CSurface
{
public:
    static bool IsSaneSize(LONGLONG nWidth, LONGLONG nHeight);

    // Fully transparent.
    explicit CSurface(SIZE size);

    SIZE Size() const { return m_size; }
    RECT Bounds() const { return {0, 0, m_size.cx, m_size.cy}; }
    ARGB* Row(int y) const { return m_pPixels + static_cast<ptrdiff_t>(y) * m_size.cx; }
    std::span<ARGB> Pixels() const { return {m_pPixels, Row(m_size.cy)}; }

    HDC DC();

private:
    SIZE m_size;
    std::unique_ptr<ARGB[]> m_pMemory;
    CDib::Loan m_dib;
    ARGB* m_pPixels;
};
