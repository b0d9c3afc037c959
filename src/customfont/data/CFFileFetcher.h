#pragma once

#include <basekit/Http.h>

// Downloads one file at a time, and keeps it only when its hash is the one that the server announced.
class CZKCFFileFetcher : public CZKHttpDownloadSink
{
protected:
    CZKCFFileFetcher() { m_httpDownload.SetUIInterface(this); }
    ~CZKCFFileFetcher() override { m_httpDownload.CancelDownload(); }

    // Moves the finished download to the path. On false nothing of it is left there.
    bool SaveAndVerify(LPCWSTR pszSavePath, LPCWSTR pszHash, BOOL bCreateFolders);

    virtual void LogSaved() const {}
    virtual void LogWrongHash(LPCWSTR pszExpected, LPCWSTR pszActual) const = 0;

    CZKHttpDownload m_httpDownload;
};
