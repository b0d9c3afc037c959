#include "CFDownloadQueue.h"

#include "FontLog.h"

#include <algorithm>

namespace
{
void Log(LPCWSTR pszFormat, auto... args)
{
    if (pszFormat)
        FONT_LOG(pszFormat, args...);
}

bool Holds(const std::vector<CFDownloadTask>& vecTasks, DWORD dwFontID)
{
    return std::ranges::find(vecTasks, dwFontID, &CFDownloadTask::dwFontID) != vecTasks.end();
}
} // namespace

HRESULT CZKCFDownloadQueue::AddTask(CFDownloadTask task)
{
    if (Holds(m_vecTask, task.dwFontID))
        Log(m_logLines.pszAlreadyPending, task.dwFontID);
    else if (Holds(m_vecDone, task.dwFontID))
        Log(m_logLines.pszAlreadyDone, task.dwFontID);
    else
    {
        const auto place =
            std::ranges::upper_bound(m_vecTask, task.nPriority, std::greater(), &CFDownloadTask::nPriority);
        m_vecTask.insert(place, std::move(task));
        StartNextTask();
    }
    return S_OK;
}

// A task that the downloader refuses is dropped, and the others wait for the next one to be added.
void CZKCFDownloadQueue::StartNextTask()
{
    if (m_bDownloading || m_vecTask.empty())
    {
        Log(m_bDownloading ? m_logLines.pszBusy : m_logLines.pszNothingToDo);
        return;
    }

    m_curTask = std::move(m_vecTask.front());
    m_vecTask.erase(m_vecTask.begin());
    Log(m_logLines.pszStarting, m_curTask.dwFontID);
    m_bDownloading = m_httpDownload.Download(m_curTask.strUrl);
}

void CZKCFDownloadQueue::OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode)
{
    m_bDownloading = FALSE;
    if (!pDownload)
        return;

    if (dwErrorCode == kHttpSucceeded)
    {
        Log(m_logLines.pszDownloaded, m_curTask.dwFontID);
        if (SaveAndVerify(m_curTask.strSavePath, m_curTask.strHash, TRUE))
            OnVerified(m_curTask.dwFontID, m_curTask.strSavePath);
    }
    else
        LogFailure(m_curTask.dwFontID, dwErrorCode);

    m_vecDone.push_back(m_curTask);
    StartNextTask();
}

void CZKCFDownloadQueue::LogSaved() const
{
    Log(m_logLines.pszSaved, m_curTask.dwFontID);
}

void CZKCFDownloadQueue::LogWrongHash(LPCWSTR pszExpected, LPCWSTR pszActual) const
{
    Log(m_logLines.pszWrongHash, m_curTask.dwFontID, pszExpected, pszActual);
}
