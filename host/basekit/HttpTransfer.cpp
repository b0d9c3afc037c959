/*
 * Runs one HTTP exchange on a worker thread and reports its result on the main loop. Work fills
 * the reply and posts Complete, which joins the worker before it calls back, so the reply is no
 * longer shared by then. Destruction aborts an exchange under way, waits for the worker and then
 * removes the file.
 */
#include "HttpTransfer.h"

#include "Disk.h"

#include <algorithm>

CHttpTransfer::CHttpTransfer(Http::Request request, std::wstring path, std::function<void(DWORD)> onComplete)
    : m_path(std::move(path)), m_onComplete(std::move(onComplete)),
      m_worker(std::bind_front(&CHttpTransfer::Work, this), std::move(request))
{
    s_setTransfers.insert(this);
}

CHttpTransfer::~CHttpTransfer()
{
    s_setTransfers.erase(this);
    Abort();
    Disk::Remove(m_path);
}

void CHttpTransfer::AbortAll()
{
    for (CHttpTransfer* pTransfer : s_setTransfers)
        pTransfer->Abort();
}

size_t CHttpTransfer::CountUnderWay()
{
    return std::ranges::count(s_setTransfers, false, &CHttpTransfer::IsComplete);
}

void CHttpTransfer::Work(Http::Request request)
{
    m_reply = Http::Exchange(std::move(request), m_abortEvent.get());
    // With a path the body moves to the file, and the reply's buffer is left empty.
    if (m_reply.dwCode == kHttpSucceeded && !m_path.empty() && !Disk::Write(m_path, std::exchange(m_reply.bufBody, {})))
        m_reply.dwCode = ERROR_WRITE_FAULT;
    Util::Misc::GetMainThreadLoop().PostTask(m_tasks.NewTask(&CHttpTransfer::Complete));
}

void CHttpTransfer::Complete()
{
    m_worker.join();
    // Emptying the member first makes IsComplete true inside the callback. The function itself
    // runs from a temporary, so it may destroy this object.
    std::exchange(m_onComplete, nullptr)(m_reply.dwCode);
}

void CHttpTransfer::Abort()
{
    SetEvent(m_abortEvent.get());
    // Assigning an empty jthread joins the old one, so the event must be set first to cut the wait
    // short.
    m_worker = {};
}
