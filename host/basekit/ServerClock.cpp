/*
 * Continues the server's clock from its value at login, using the ticks of the user-interface
 * loop.
 */
#include "ServerClock.h"

#include "UiLoop.h"

#include <ctime>

namespace
{
DWORD g_dwLoginTime = 0;
ULONGLONG g_nLoginTick = 0;
} // namespace

void ServerClock::SetLoginTime(DWORD dwTime)
{
    g_dwLoginTime = dwTime;
    g_nLoginTick = CUiLoop::Get().Now();
}

DWORD Util::Time::GetLoginServerTime()
{
    return g_dwLoginTime;
}

LONGLONG Util::Time::GetRegulatedTime()
{
    if (g_dwLoginTime == 0)
        return _time64(nullptr);
    // The ticks are milliseconds: a login time of 1000 at tick 5000 gives 1002 at tick 7500, as
    // the fraction is cut off.
    return g_dwLoginTime + static_cast<LONGLONG>(CUiLoop::Get().Now() - g_nLoginTick) / 1000;
}

int NLS::GetTimeOffsetUTC()
{
    TIME_ZONE_INFORMATION zone{};
    const bool bDaylight = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
    // Windows counts the bias from local time to UTC in minutes, hence the sign: -60 with a
    // daylight bias of -60 gives 120 in summer.
    return -(zone.Bias + (bDaylight ? zone.DaylightBias : zone.StandardBias));
}
