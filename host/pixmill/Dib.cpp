/*
 * Lends bitmaps and takes them back into a small pool. Borrow prefers a pooled one of exactly the
 * same size, and the deleter of a Loan decides whether the bitmap is kept or destroyed. The pool
 * is shared and has no lock.
 */
#include "Dib.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr size_t kPoolSize = 8;
constexpr int kMaxPooledPixels = 128 * 128;

std::vector<std::unique_ptr<CDib>> g_vecPool;
} // namespace

CDib::CDib(SIZE size) : m_size(size), m_dc(CreateCompatibleDC(nullptr))
{
    // The negative height makes the rows run from top to bottom.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB}};
    m_bitmap.reset(CreateDIBSection(DC(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pPixels), nullptr, 0));
    SelectObject(DC(), m_bitmap.get());
}

CDib::Loan CDib::Borrow(SIZE size)
{
    const auto it = std::ranges::find_if(
        g_vecPool, [size](const auto& pDib) { return pDib->m_size.cx == size.cx && pDib->m_size.cy == size.cy; });
    if (it == g_vecPool.end())
    {
        auto pDib = std::make_unique<CDib>(size);
        return Loan(pDib->m_dc && pDib->m_bitmap ? pDib.release() : nullptr);
    }

    // A blend from the bitmap may still be waiting in GDI's batch.
    GdiFlush();
    Loan dib(it->release());
    // The slot is null after the release and must go before another search reads through it.
    g_vecPool.erase(it);
    return dib;
}

void CDib::Returner::operator()(CDib* pDib) const
{
    std::unique_ptr<CDib> pReturned(pDib);
    // The bitmap dies here with pReturned. One of 128 by 128 is still kept.
    if (pDib->m_size.cx * pDib->m_size.cy > kMaxPooledPixels)
        return;

    // The one returned longest ago makes room.
    if (g_vecPool.size() == kPoolSize)
        g_vecPool.erase(g_vecPool.begin());
    g_vecPool.push_back(std::move(pReturned));
}

void CDib::EmptyPool()
{
    g_vecPool.clear();
}
