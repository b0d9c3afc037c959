/*
 * Starts GDI+ at the first need; the token is zero while it is stopped, so Start can follow Stop
 * again.
 */
#include "GdiPlusSession.h"

#include <com/Guid.h>

#include <gdiplus.h>

#include <utility>

namespace
{
ULONG_PTR g_token = 0;
}

bool GdiPlusSession::Start()
{
    const Gdiplus::GdiplusStartupInput input;
    return g_token || Gdiplus::GdiplusStartup(&g_token, &input, nullptr) == Gdiplus::Ok;
}

void GdiPlusSession::Stop()
{
    if (g_token)
        Gdiplus::GdiplusShutdown(std::exchange(g_token, 0));
}
