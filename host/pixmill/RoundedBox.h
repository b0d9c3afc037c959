#pragma once

#include <windows.h>

#include <algorithm>
#include <cmath>

// A rectangle with round corners, at the origin.
class CRoundedBox
{
public:
    CRoundedBox(int nWidth, int nHeight, int nRadius)
        : m_nWidth(nWidth), m_nHeight(nHeight), m_nRadius(std::max(0, std::min({nRadius, nWidth / 2, nHeight / 2})))
    {
    }

    CRoundedBox(const RECT& rc, int nRadius) : CRoundedBox(rc.right - rc.left, rc.bottom - rc.top, nRadius) {}

    // What a one-pixel outline encloses. Its origin is one pixel further in.
    CRoundedBox Inner() const { return {m_nWidth - 2, m_nHeight - 2, m_nRadius - 1}; }

    bool IsFullRow(int y) const { return y >= m_nRadius && y < m_nHeight - m_nRadius; }

    // How much of the pixel lies inside, from 0 to 255.
    UINT Coverage(int x, int y) const
    {
        const int xFromEdge = std::min(x, m_nWidth - 1 - x);
        const int yFromEdge = std::min(y, m_nHeight - 1 - y);
        if (xFromEdge < 0 || yFromEdge < 0)
            return 0;
        if (xFromEdge >= m_nRadius || yFromEdge >= m_nRadius)
            return 255;

        const double distance = std::hypot(m_nRadius - xFromEdge - 0.5, m_nRadius - yFromEdge - 0.5);
        return static_cast<UINT>(255 * std::clamp(m_nRadius + 0.5 - distance, 0.0, 1.0));
    }

private:
    int m_nWidth;
    int m_nHeight;
    int m_nRadius;
};
