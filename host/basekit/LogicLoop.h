#pragma once

#include <basekit/MessageLoop.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

// The logic thread and its tasks. The thread starts with the first of them.
class CLogicLoop final : public CZKMessageLoop
{
public:
    static CLogicLoop& Get();

    void Start();

    // Waits for the task that is running and drops the others.
    void Stop();

    void PostTask(ZKTask task) override;

    // False when no task has come since the last call.
    bool WaitUntilIdle();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ZKTask> m_tasks;
    bool m_bStarted = false;
    bool m_bWorkedSinceWait = false;
    std::jthread m_thread;
};
