#include "UiDriver.h"

#include <gtest/gtest.h>

#include <gdiplus.h>

#include <algorithm>
#include <stdexcept>

namespace
{
Ui::Snapshot CaptureRect(HWND hWnd, const RECT& rc)
{
    RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    Ui::Snapshot snapshot{{Width(rc), Height(rc)}};
    const UniqueCanvas canvas(CreateCanvas(Width(rc), Height(rc), 0));
    HDC hdcCopy = GetCanvasHandle(canvas.get());
    if (!hdcCopy)
        return {};

    HDC hdcWindow = GetDCEx(hWnd, nullptr, DCX_CACHE);
    BitBlt(hdcCopy, 0, 0, Width(rc), Height(rc), hdcWindow, rc.left, rc.top, SRCCOPY);
    ReleaseDC(hWnd, hdcWindow);
    GdiFlush();

    BITMAP bitmap{};
    GetObjectW(GetCurrentObject(hdcCopy, OBJ_BITMAP), sizeof(bitmap), &bitmap);
    for (const ARGB pixel : std::span(static_cast<const ARGB*>(bitmap.bmBits), Width(rc) * Height(rc)))
        snapshot.pixels.push_back(pixel | 0xFF000000);
    return snapshot;
}
} // namespace

size_t Ui::Snapshot::Count(ARGB color) const
{
    return std::ranges::count(pixels, color);
}

Ui::Snapshot Ui::Capture(const Target& target)
{
    const CElementRef element = target.Require();
    return IsShown(element) ? CaptureRect(element->Frame()->Window(), element->Bounds()) : Snapshot{};
}

// A wait asks after every message, so only the one pixel is copied.
ARGB Ui::PixelAt(const Target& target, int x, int y)
{
    const CElementRef element = target.Require();
    const RECT rc = IsShown(element) ? element->Bounds() : RECT{};
    const POINT pt{rc.left + x, rc.top + y};
    if (!PtInRect(&rc, pt))
        throw std::out_of_range("The element shows no such pixel.");
    return CaptureRect(element->Frame()->Window(), {pt.x, pt.y, pt.x + 1, pt.y + 1}).At(0, 0);
}

void Ui::SavePng(const Target& target, LPCWSTR pszPath)
{
    constexpr CLSID kPngEncoder = "557CF406-1A04-11D3-9A73-0000F81EF32E"_guid;

    Snapshot snapshot = Capture(target);
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    EXPECT_EQ(Gdiplus::Bitmap(snapshot.size.cx, snapshot.size.cy, snapshot.size.cx * sizeof(ARGB), PixelFormat32bppARGB,
                              reinterpret_cast<BYTE*>(snapshot.pixels.data()))
                  .Save(pszPath, &kPngEncoder, nullptr),
              Gdiplus::Ok);
    Gdiplus::GdiplusShutdown(token);
}
