#pragma once

#include <basekit/Api.h>
#include <com/Guid.h>

DECLARE_UUID(IZKTimerCallback, "0AB2C872-5004-4948-83F6-B1D965D446F4");
struct IZKTimerCallback : IUnknown
{
    STDMETHOD(OnTimer)(UINT uId) = 0;
};

DECLARE_UUID(IZKIdleCallback, "B1B07711-24AE-4439-A4DB-7544DAE85936");
struct IZKIdleCallback : IUnknown
{
    STDMETHOD(OnIdle)(UINT uId) = 0;
};

DECLARE_UUID(IZKAsyncCallback, "AE520034-4233-4570-96DD-B5D1789D2CE2");
struct IZKAsyncCallback : IUnknown
{
    STDMETHOD(OnAsyncCallback)(UINT uId) = 0;
};

// For the user-interface thread only. A callback is held until it has run or is erased, and never runs inside the
// call that sets it. Setting a pair of callback and id that is pending replaces it.
namespace ZKTimer
{
BASEKIT_API BOOL SetTimeout(DWORD dwMilliseconds, IZKTimerCallback* pCallback, UINT uId);
BASEKIT_API BOOL SetInterval(DWORD dwMilliseconds, IZKTimerCallback* pCallback, UINT uId);
BASEKIT_API void EraseTimerCallback(IZKTimerCallback* pCallback, UINT uId);

// Once, when the thread has nothing else to do.
BASEKIT_API BOOL SetIdleCallback(IZKIdleCallback* pCallback, UINT uId);

// Once, as soon as the thread is back in its message loop.
BASEKIT_API BOOL SetAsyncCallback(IZKAsyncCallback* pCallback, UINT uId);
BASEKIT_API void EraseAsyncCallback(IZKAsyncCallback* pCallback, UINT uId);
} // namespace ZKTimer

// Times are seconds since 1970, by the server's clock.
namespace Util::Time
{
BASEKIT_API DWORD GetLoginServerTime();
BASEKIT_API LONGLONG GetRegulatedTime();
} // namespace Util::Time

namespace NLS
{
// Minutes east of Greenwich.
BASEKIT_API int GetTimeOffsetUTC();
} // namespace NLS
