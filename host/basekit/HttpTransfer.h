#pragma once

#include "HttpExchange.h"

#include <basekit/MessageLoop.h>
#include <com/Handle.h>

#include <set>
#include <thread>

// One exchange on a worker of its own, and afterwards its result. It belongs to the user-interface thread.
class CHttpTransfer
{
public:
    // A path, unless it is empty, takes the reply's body; the file goes with this object. `onComplete` is called on
    // the user-interface thread and may destroy this object.
    CHttpTransfer(Http::Request request, std::wstring path, std::function<void(DWORD dwCode)> onComplete);
    ~CHttpTransfer();

    // Ends every worker. The main-thread loop must have stopped, or their completions would still arrive.
    static void AbortAll();

    static size_t CountUnderWay();

    bool IsComplete() const { return !m_onComplete; }
    const Http::Reply& GetReply() const { return m_reply; }
    const std::wstring& GetPath() const { return m_path; }

private:
    void Work(Http::Request request);
    void Complete();
    void Abort();

    static inline std::set<CHttpTransfer*> s_setTransfers;

    std::wstring m_path;
    std::function<void(DWORD)> m_onComplete;
    Http::Reply m_reply;
    UniqueKernelHandle m_abortEvent{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OwnerTaskFactory<CHttpTransfer> m_tasks{this};
    std::jthread m_worker;
};
