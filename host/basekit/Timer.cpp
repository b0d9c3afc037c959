#include <basekit/Timer.h>

#include "UiLoop.h"

#include <algorithm>

BOOL ZKTimer::SetTimeout(DWORD dwMilliseconds, IZKTimerCallback* pCallback, UINT uId)
{
    return CUiLoop::Get().SetTimer(dwMilliseconds, 0, pCallback, uId);
}

BOOL ZKTimer::SetInterval(DWORD dwMilliseconds, IZKTimerCallback* pCallback, UINT uId)
{
    const DWORD dwPeriod = std::max<DWORD>(dwMilliseconds, 1);
    return CUiLoop::Get().SetTimer(dwPeriod, dwPeriod, pCallback, uId);
}

void ZKTimer::EraseTimerCallback(IZKTimerCallback* pCallback, UINT uId)
{
    CUiLoop::Get().EraseTimer(pCallback, uId);
}

BOOL ZKTimer::SetIdleCallback(IZKIdleCallback* pCallback, UINT uId)
{
    return CUiLoop::Get().SetIdleCallback(pCallback, uId);
}

BOOL ZKTimer::SetAsyncCallback(IZKAsyncCallback* pCallback, UINT uId)
{
    return CUiLoop::Get().SetAsyncCallback(pCallback, uId);
}

void ZKTimer::EraseAsyncCallback(IZKAsyncCallback* pCallback, UINT uId)
{
    CUiLoop::Get().EraseAsyncCallback(pCallback, uId);
}
