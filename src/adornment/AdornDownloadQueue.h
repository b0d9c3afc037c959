/*
 * Runs a derived class's downloads, moving each task from a waiting set to a map of started ones.
 * Enqueue and every completed download call Pump, which fills the free places through
 * StartDownload. OnDownloadComplete finds the task by its download's address, calls the matching
 * hook and pumps again. No lock guards this state, so these calls must not overlap.
 */
#pragma once

#include "AdornTypes.h"
#include "Broadcast.h"
#include "Logging.h"

#include <basekit/Http.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <set>

// What the two HTTP fetchers share: it runs four tasks at a time, the least in `Order` first, and retries none.
template <class Task, class Order = std::less<Task>>
class CAdornDownloadQueue : public CZKHttpDownloadSink
{
public:
    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override
    {
        if (!pDownload)
            return;

        // The place is freed before the hooks run, so a task queued from inside one can start at
        // once.
        --m_nRunning;
        const auto it = std::ranges::find(m_mapStarted, pDownload, [](const auto& task) { return task.second.get(); });
        if (it != m_mapStarted.end())
        {
            // "Not modified" counts as success too.
            const bool bSucceeded = dwErrorCode == kHttpSucceeded || dwErrorCode == kHttpNotModified;
            OnReport(bSucceeded ? m_names.pszReportDone : m_names.pszReportFailed);
            // The iterator survives tasks started from inside the hook, since inserting into a
            // std::map invalidates none.
            if (bSucceeded)
                OnDownloaded(it->first, *pDownload);
            else
                OnDownloadFailed(it->first, dwErrorCode);

            // Only now, so that the owner can't queue the same task again from inside its callback.
            m_mapStarted.erase(it);
        }
        else
        {
            LOG_ERROR(kTagAdornment, L"%s http-downloader callback can't find matched task", m_names.pszLogPrefix);
        }
        Pump();
    }

protected:
    struct Names
    {
        // Only the pointers are kept, so the strings must outlive the queue, as literals do.
        LPCWSTR pszLogPrefix;
        LPCWSTR pszReportDone;
        LPCWSTR pszReportFailed;
    };

    explicit CAdornDownloadQueue(const Names& names) : m_names(names) {}
    // Cancels while the map still owns the downloads, as members are destroyed after this body.
    ~CAdornDownloadQueue() override { CancelAll(); }

    // Equality is that of Order, so tasks that differ only in fields it ignores count as the same.
    bool IsQueued(const Task& task) const { return m_setWaiting.contains(task) || m_mapStarted.contains(task); }

    void Enqueue(const Task& task)
    {
        // The set ignores a task that already waits, but not one that has started, so callers ask
        // IsQueued first.
        m_setWaiting.insert(task);
        Pump();
    }

private:
    static constexpr int kMaxRunning = 4;

    // A task whose download doesn't start is dropped.
    virtual bool StartDownload(const Task& task, CZKHttpDownload& download) = 0;
    // In both hooks `task` refers to the key in m_mapStarted, which is erased afterwards; copy it
    // to keep it.
    virtual void OnDownloaded(const Task& task, CZKHttpDownload& download) = 0;
    virtual void OnDownloadFailed(const Task& task, DWORD dwErrorCode) = 0;

    // Out of memory, it stops, and the task waits for the next pump.
    void Pump()
    {
        // A failed start uses up an attempt. With one download running there are three attempts,
        // and if one fails, only three downloads run until the next pump.
        for (int nAttempts = kMaxRunning - m_nRunning; nAttempts > 0 && !m_setWaiting.empty(); --nAttempts)
        {
            // Made before the task is taken out, so that a lack of memory doesn't lose the task.
            std::unique_ptr<CZKHttpDownload> pDownload = MakeDownload();
            if (!pDownload)
                return;

            const Task task = m_setWaiting.extract(m_setWaiting.begin()).value();
            // The sink and the event mask are set before the start, so that the completion reaches
            // this object.
            pDownload->SetUIInterface(this);
            pDownload->SetEventMask(kHttpEventComplete);
            if (StartDownload(task, *pDownload))
            {
                m_mapStarted.emplace(task, std::move(pDownload));
                ++m_nRunning;
            }
        }
    }

    static std::unique_ptr<CZKHttpDownload> MakeDownload()
    try
    {
        return std::make_unique<CZKHttpDownload>();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }

    void CancelAll()
    {
        for (const auto& [task, pDownload] : m_mapStarted)
            pDownload->CancelDownload();
    }

    const Names m_names;
    std::set<Task, Order> m_setWaiting;
    // Owns each download from its start until its completion has been handled.
    std::map<Task, std::unique_ptr<CZKHttpDownload>, Order> m_mapStarted;
    int m_nRunning = 0;
};
