#pragma once

#include "CallbackQueue.h"

#include <basekit/MessageLoop.h>
#include <basekit/Timer.h>
#include <com/Handle.h>

#include <deque>
#include <mutex>

// The tasks, timers and callbacks of the user-interface thread. They hang on a hidden window, so that every message
// loop of the thread serves them, even one that runs inside a callback.
class CUiLoop final : public CZKMessageLoop
{
public:
    static CUiLoop& Get();

    void Start();
    void Stop();
    bool IsStarted() const { return m_window != nullptr; }

    // The one call that any thread may make.
    void PostTask(ZKTask task) override;

    // A period of 0 makes a time-out.
    bool SetTimer(DWORD dwDelay, DWORD dwPeriod, IZKTimerCallback* pCallback, UINT uId);
    void EraseTimer(IZKTimerCallback* pCallback, UINT uId) { m_timers.Erase(pCallback, uId); }
    size_t GetTimerCount() const { return m_timers.GetCount(); }
    bool SetIdleCallback(IZKIdleCallback* pCallback, UINT uId);
    bool SetAsyncCallback(IZKAsyncCallback* pCallback, UINT uId);
    void EraseAsyncCallback(IZKAsyncCallback* pCallback, UINT uId) { m_asyncCallbacks.Erase(pCallback, uId); }

    // Milliseconds, by the clock that the timers follow.
    ULONGLONG Now() const;
    void UseManualClock() { m_manualNow = Now(); }
    void AdvanceClock(DWORD dwMilliseconds);

    bool RunUntil(const std::function<bool()>& condition, DWORD dwMilliseconds);
    void RunUntilIdle();

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT uMessage, WPARAM wParam, LPARAM lParam);
    void OnWake();
    void OnAlarm();
    void OnIdleTimer();

    void Wake();
    void SetAlarm();

    // Each does one thing, and answers false when there was none to do.
    bool RunTask();
    bool RunAsyncCallback();
    bool RunTimer(ULONGLONG nNow);
    bool RunIdleCallback();

    // Guards the first three members against posting threads.
    std::recursive_mutex m_mutex;
    UniqueWindow m_window;
    std::deque<ZKTask> m_tasks;
    bool m_bWakePosted = false;

    CCallbackQueue<IZKTimerCallback> m_timers;
    CCallbackQueue<IZKAsyncCallback> m_asyncCallbacks;
    CCallbackQueue<IZKIdleCallback> m_idleCallbacks;
    std::optional<ULONGLONG> m_alarmDue;
    std::optional<ULONGLONG> m_manualNow;
};
