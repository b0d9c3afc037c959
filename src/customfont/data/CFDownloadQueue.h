#pragma once

#include "CFFileFetcher.h"

struct CFDownloadTask
{
    CZKStringW strUrl;
    CZKStringW strSavePath;
    CZKStringW strHash;
    int nPriority = 10;
    DWORD dwFontID = 0;
};

// Fetches one file for each font: the highest priority first, and otherwise in the order of asking. A font whose
// download has ended, well or badly, isn't fetched again.
class CZKCFDownloadQueue : public CZKCFFileFetcher
{
protected:
    // The formats take the font's id, and pszWrongHash then the expected and the actual hash. Null logs nothing.
    struct LogLines
    {
        LPCWSTR pszAlreadyPending = nullptr;
        LPCWSTR pszAlreadyDone = nullptr;
        LPCWSTR pszBusy = nullptr;
        LPCWSTR pszNothingToDo = nullptr;
        LPCWSTR pszStarting = nullptr;
        LPCWSTR pszDownloaded = nullptr;
        LPCWSTR pszSaved = nullptr;
        LPCWSTR pszWrongHash = nullptr;
    };

    explicit CZKCFDownloadQueue(const LogLines& logLines) : m_logLines(logLines) {}

    HRESULT AddTask(CFDownloadTask task);

private:
    virtual void OnVerified(DWORD dwFontID, const CZKStringW& strPath) = 0;
    virtual void LogFailure(DWORD dwFontID, DWORD dwErrorCode) const = 0;

    void StartNextTask();
    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override;
    void LogSaved() const override;
    void LogWrongHash(LPCWSTR pszExpected, LPCWSTR pszActual) const override;

    const LogLines m_logLines;
    std::vector<CFDownloadTask> m_vecTask;
    std::vector<CFDownloadTask> m_vecDone;
    CFDownloadTask m_curTask; // in neither list while it runs
    BOOL m_bDownloading = FALSE;
};
