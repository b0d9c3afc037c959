#include "UiDriver.h"

#include <gtest/gtest.h>

#include <gdiplus.h>

#include <algorithm>

size_t Ui::Snapshot::Count(ARGB color) const
{
    return std::ranges::count(pixels, color);
}

Ui::Snapshot Ui::Capture(const Target& target)
{
    const CElementRef element = target.Require();
    if (!IsShown(element))
        return {};

    HWND hWnd = element->Frame()->Window();
    const RECT rc = element->Bounds();
    RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    Snapshot snapshot{{Width(rc), Height(rc)}};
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

ARGB Ui::PixelAt(const Target& target, int x, int y)
{
    return Capture(target).At(x, y);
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
