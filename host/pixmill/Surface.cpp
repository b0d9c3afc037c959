#include "Surface.h"

#include <algorithm>

bool CSurface::IsSaneSize(LONGLONG nWidth, LONGLONG nHeight)
{
    constexpr int kMaxSide = 8192;
    constexpr int kMaxPixels = 4096 * 4096;
    return nWidth > 0 && nHeight > 0 && nWidth <= kMaxSide && nHeight <= kMaxSide && nWidth * nHeight <= kMaxPixels;
}

CSurface::CSurface(SIZE size)
    : m_size(size), m_pMemory(std::make_unique<ARGB[]>(static_cast<size_t>(size.cx) * size.cy)),
      m_pPixels(m_pMemory.get())
{
}

HDC CSurface::DC()
{
    if (m_dib)
        return m_dib->DC();

    m_dib = CDib::Borrow(m_size);
    if (!m_dib)
        return nullptr;

    std::ranges::copy(Pixels(), m_dib->Pixels());
    m_pPixels = m_dib->Pixels();
    m_pMemory.reset();
    return m_dib->DC();
}
