#pragma once

#include <windows.h>

inline int Width(const RECT& rc)
{
    return rc.right - rc.left;
}

inline int Height(const RECT& rc)
{
    return rc.bottom - rc.top;
}

inline RECT MakeRect(POINT pt, SIZE size)
{
    return {pt.x, pt.y, pt.x + size.cx, pt.y + size.cy};
}

inline POINT Center(const RECT& rc)
{
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

inline RECT CenteredIn(const RECT& rc, SIZE size)
{
    return MakeRect({rc.left + (Width(rc) - size.cx) / 2, rc.top + (Height(rc) - size.cy) / 2}, size);
}

// Insets are the widths of four edges, as margins and paddings are.
inline RECT Deflate(const RECT& rc, const RECT& rcInsets)
{
    return {rc.left + rcInsets.left, rc.top + rcInsets.top, rc.right - rcInsets.right, rc.bottom - rcInsets.bottom};
}

inline SIZE Inflate(SIZE size, const RECT& rcInsets)
{
    return {size.cx + rcInsets.left + rcInsets.right, size.cy + rcInsets.top + rcInsets.bottom};
}

// Keeps the proportions.
inline SIZE ShrinkToFit(SIZE size, SIZE room)
{
    if (size.cx > room.cx)
        size = {room.cx, MulDiv(size.cy, room.cx, size.cx)};
    if (size.cy > room.cy)
        size = {MulDiv(size.cx, room.cy, size.cy), room.cy};
    return size;
}
