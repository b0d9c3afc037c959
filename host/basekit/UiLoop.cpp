#include "UiLoop.h"

#include "LogicLoop.h"

#include <algorithm>
#include <chrono>

namespace
{
constexpr LPCWSTR kWindowClass = L"LumoUiLoop";
constexpr UINT kWakeMessage = WM_USER;

// One Windows timer stands for all of ours. Windows delivers a timer only when the thread has no other message, which
// also makes one the signal for idleness.
constexpr UINT_PTR kAlarmTimer = 1;
constexpr UINT_PTR kIdleTimer = 2;

// A condition can also come true on another thread, without a message.
constexpr DWORD kShortestNap = 1;
constexpr DWORD kLongestNap = 32;

ULONGLONG RealNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Dispatches the thread's messages. A WM_QUIT is held back and, in the end, posted again for the loop outside.
class CMessagePump
{
public:
    CMessagePump() = default;
    CMessagePump(const CMessagePump&) = delete;
    CMessagePump& operator=(const CMessagePump&) = delete;

    ~CMessagePump()
    {
        if (m_exitCode)
            PostQuitMessage(*m_exitCode);
    }

    bool HasQuit() const { return m_exitCode.has_value(); }

    bool DispatchOne()
    {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            return false;

        if (message.message == WM_QUIT)
            m_exitCode = static_cast<int>(message.wParam);
        TranslateMessage(&message);
        DispatchMessageW(&message);
        return true;
    }

private:
    std::optional<int> m_exitCode;
};
} // namespace

CUiLoop& CUiLoop::Get()
{
    static CUiLoop s_loop;
    return s_loop;
}

void CUiLoop::Start()
{
    static const ATOM s_windowClass = [] {
        const WNDCLASSW windowClass{.lpfnWndProc = WindowProc, .lpszClassName = kWindowClass};
        return RegisterClassW(&windowClass);
    }();

    const std::lock_guard lock(m_mutex);
    m_window.reset(
        CreateWindowW(MAKEINTATOM(s_windowClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

void CUiLoop::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_window.reset();
        m_bWakePosted = false;
    }
    m_tasks.clear();
    m_timers.Clear();
    m_asyncCallbacks.Clear();
    m_idleCallbacks.Clear();
    m_alarmDue.reset();
    m_manualNow.reset();
}

void CUiLoop::PostTask(ZKTask task)
{
    const std::lock_guard lock(m_mutex);
    if (!IsStarted() || !task)
        return;

    m_tasks.push_back(std::move(task));
    Wake();
}

bool CUiLoop::SetTimer(DWORD dwDelay, DWORD dwPeriod, IZKTimerCallback* pCallback, UINT uId)
{
    if (!IsStarted() || !pCallback)
        return false;

    m_timers.Set({pCallback, uId, dwPeriod}, Now() + dwDelay);
    SetAlarm();
    return true;
}

bool CUiLoop::SetIdleCallback(IZKIdleCallback* pCallback, UINT uId)
{
    if (!IsStarted() || !pCallback)
        return false;

    m_idleCallbacks.Set({pCallback, uId});
    ::SetTimer(m_window.get(), kIdleTimer, USER_TIMER_MINIMUM, nullptr);
    return true;
}

bool CUiLoop::SetAsyncCallback(IZKAsyncCallback* pCallback, UINT uId)
{
    if (!IsStarted() || !pCallback)
        return false;

    m_asyncCallbacks.Set({pCallback, uId});
    Wake();
    return true;
}

ULONGLONG CUiLoop::Now() const
{
    return m_manualNow ? *m_manualNow : RealNow();
}

void CUiLoop::AdvanceClock(DWORD dwMilliseconds)
{
    const ULONGLONG nEnd = Now() + dwMilliseconds;
    RunUntilIdle();
    while (m_manualNow && *m_manualNow < nEnd)
    {
        m_manualNow = std::min(m_timers.GetNextDue().value_or(nEnd), nEnd);
        SetAlarm();
        RunUntilIdle();
    }
}

bool CUiLoop::RunUntil(const std::function<bool()>& condition, DWORD dwMilliseconds)
{
    const ULONGLONG nStart = RealNow();
    CMessagePump pump;
    for (DWORD dwNap = kShortestNap; !condition();)
    {
        const bool bWorked = pump.DispatchOne() || RunTimer(Now()) || RunIdleCallback();
        if (pump.HasQuit() || (dwMilliseconds != INFINITE && RealNow() - nStart >= dwMilliseconds))
            return condition();

        if (!bWorked)
            MsgWaitForMultipleObjectsEx(0, nullptr, dwNap, QS_ALLINPUT, 0);
        dwNap = bWorked ? kShortestNap : std::min(2 * dwNap, kLongestNap);
    }
    return true;
}

void CUiLoop::RunUntilIdle()
{
    CMessagePump pump;
    while (pump.DispatchOne() || CLogicLoop::Get().WaitUntilIdle() || RunTimer(Now()) || RunIdleCallback())
    {
    }
}

LRESULT CALLBACK CUiLoop::WindowProc(HWND hwnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    if (uMessage == kWakeMessage)
        Get().OnWake();
    else if (uMessage == WM_TIMER && wParam == kAlarmTimer)
        Get().OnAlarm();
    else if (uMessage == WM_TIMER && wParam == kIdleTimer)
        Get().OnIdleTimer();
    return DefWindowProcW(hwnd, uMessage, wParam, lParam);
}

// The three handlers run no more than was waiting, and leave the rest to the next message. They ask for that message
// first, because what they run may start a message loop of its own.

void CUiLoop::OnWake()
{
    std::unique_lock lock(m_mutex);
    size_t nWaiting = m_tasks.size() + m_asyncCallbacks.GetCount();
    m_bWakePosted = false;
    if (nWaiting > 1)
        Wake();
    lock.unlock();

    while (nWaiting-- > 0 && (RunTask() || RunAsyncCallback()))
    {
    }
}

void CUiLoop::OnAlarm()
{
    KillTimer(m_window.get(), kAlarmTimer);
    m_alarmDue.reset();
    SetAlarm();

    const ULONGLONG nNow = Now();
    for (size_t nWaiting = m_timers.GetCount(); nWaiting > 0 && RunTimer(nNow);)
        --nWaiting;
}

void CUiLoop::OnIdleTimer()
{
    // Windows delivers two timers that are due in any order.
    if (!RunTimer(Now()) && !RunIdleCallback())
        KillTimer(m_window.get(), kIdleTimer);
}

void CUiLoop::Wake()
{
    const std::lock_guard lock(m_mutex);
    m_bWakePosted = m_bWakePosted || PostMessageW(m_window.get(), kWakeMessage, 0, 0);
}

// An alarm that comes too early does no harm, so it is only ever brought forward.
void CUiLoop::SetAlarm()
{
    const std::optional<ULONGLONG> due = m_timers.GetNextDue();
    if (!due || (m_alarmDue && m_alarmDue <= due) || (m_manualNow && m_manualNow < due))
        return;

    const ULONGLONG nDelay = *due - std::min(*due, Now());
    ::SetTimer(m_window.get(), kAlarmTimer, static_cast<UINT>(nDelay), nullptr);
    m_alarmDue = due;
}

bool CUiLoop::RunTask()
{
    std::unique_lock lock(m_mutex);
    if (m_tasks.empty())
        return false;

    const ZKTask task = std::move(m_tasks.front());
    m_tasks.pop_front();
    lock.unlock();
    task();
    return true;
}

bool CUiLoop::RunAsyncCallback()
{
    const auto entry = m_asyncCallbacks.Take();
    if (entry)
        entry->spCallback->OnAsyncCallback(entry->uId);
    return entry.has_value();
}

bool CUiLoop::RunTimer(ULONGLONG nNow)
{
    const auto entry = m_timers.Take(nNow);
    if (!entry)
        return false;

    if (entry->dwPeriod != 0)
        SetTimer(entry->dwPeriod, entry->dwPeriod, entry->spCallback, entry->uId);
    entry->spCallback->OnTimer(entry->uId);
    return true;
}

bool CUiLoop::RunIdleCallback()
{
    const auto entry = m_idleCallbacks.Take();
    if (entry)
        entry->spCallback->OnIdle(entry->uId);
    return entry.has_value();
}

CZKMessageLoop& Util::Misc::GetMainThreadLoop()
{
    return CUiLoop::Get();
}
