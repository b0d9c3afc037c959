#pragma once

#include <com/Handle.h>
#include <pixmill/Pixmill.h>

// A top-down 32-bit bitmap in a device context of its own. Making one costs twenty times as much as blending it, so
// small ones are lent from a pool.
class CDib
{
    struct Returner
    {
        void operator()(CDib* pDib) const;
    };

public:
    using Loan = std::unique_ptr<CDib, Returner>;

    // Its pixels are undefined. Null when GDI has no room.
    static Loan Borrow(SIZE size);
    static void EmptyPool();

    explicit CDib(SIZE size);

    HDC DC() const { return m_dc.get(); }
    ARGB* Pixels() const { return m_pPixels; }

private:
    SIZE m_size;
    ARGB* m_pPixels = nullptr;
    UniqueBitmap m_bitmap;
    UniqueDC m_dc; // goes first, and so lets go of the bitmap
};
