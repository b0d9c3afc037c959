/*
 * Owns one registration with the timer service. Start and Repeat both pass through Renew, which
 * drops the earlier callback before it makes the next, so an object never has two timers running.
 */
#pragma once

#include "common/HostObject.h"

#include <basekit/Timer.h>

#include <functional>

// One time-out or interval that runs a function. It stops when it is started anew or destroyed, which its own
// function may do.
class CTimeout
{
public:
    CTimeout() = default;
    // The destructor erases the callback, so a copy that shared it would end the original's timer.
    CTimeout(const CTimeout&) = delete;
    CTimeout& operator=(const CTimeout&) = delete;
    ~CTimeout() { Stop(); }

    void Start(DWORD dwMilliseconds, std::function<void()> action)
    {
        ZKTimer::SetTimeout(dwMilliseconds, Renew(std::move(action)), 0);
    }

    void Repeat(DWORD dwMilliseconds, std::function<void()> action)
    {
        ZKTimer::SetInterval(dwMilliseconds, Renew(std::move(action)), 0);
    }

    void Stop()
    {
        // Does nothing when no timer was ever started, or after an earlier Stop.
        if (m_spCallback)
            ZKTimer::EraseTimerCallback(m_spCallback, 0);
        m_spCallback.Release();
    }

private:
    class CCallback : public CComImplements<IZKTimerCallback>
    {
    public:
        explicit CCallback(std::function<void()> action) : m_action(std::move(action)) {}

        STDMETHODIMP OnTimer(UINT) override
        {
            m_action();
            return S_OK;
        }

    private:
        std::function<void()> m_action;
    };

    // The returned pointer is borrowed; m_spCallback keeps the reference.
    IZKTimerCallback* Renew(std::function<void()> action)
    {
        Stop();
        m_spCallback = MakeObject<CCallback>(std::move(action));
        return m_spCallback;
    }

    CComPtr<IZKTimerCallback> m_spCallback;
};
