/*
 * Runs posted tasks one after another on a single thread. PostTask queues them and Run takes them
 * from the front, while WaitUntilIdle lets another thread wait for the queue to empty. One mutex
 * guards the queue and both flags, and m_changed announces their changes.
 */
#include "LogicLoop.h"

CLogicLoop& CLogicLoop::Get()
{
    static CLogicLoop s_loop;
    return s_loop;
}

void CLogicLoop::Start()
{
    const std::lock_guard lock(m_mutex);
    m_bStarted = true;
}

void CLogicLoop::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStarted = false;
        m_changed.notify_all();
    }
    // This joins the thread, outside the lock because Run needs the mutex to finish. The queue is
    // cleared only afterwards, since Run still pops the task it has just run.
    m_thread = {};
    m_tasks.clear();
}

void CLogicLoop::PostTask(ZKTask task)
{
    const std::lock_guard lock(m_mutex);
    if (!m_bStarted || !task)
        return;

    m_tasks.push_back(std::move(task));
    m_bWorkedSinceWait = true;
    m_changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::jthread([this] { Run(); });
}

bool CLogicLoop::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_tasks.empty(); });
    return std::exchange(m_bWorkedSinceWait, false);
}

// A task keeps its place in the queue while it runs, so an empty queue means an idle thread.
void CLogicLoop::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_changed.wait(lock, [this] { return !m_bStarted || !m_tasks.empty(); });
        if (!m_bStarted)
            return;

        ZKTask task = std::move(m_tasks.front());
        lock.unlock();
        // The task and its captures are destroyed before the lock is taken again, so their
        // destructors may post tasks too.
        std::exchange(task, nullptr)();
        lock.lock();
        m_tasks.pop_front();
        m_changed.notify_all();
    }
}

CZKMessageLoop& Util::Misc::GetLogicThreadLoop()
{
    return CLogicLoop::Get();
}
