#pragma once

#include <basekit/Data.h>

#include <memory>

class CZKHttpDownload;

// Completion codes. Every code but the first two is a failure: an HTTP status, or a Windows error.
constexpr DWORD kHttpSucceeded = 0;
constexpr DWORD kHttpNotModified = 1;

constexpr DWORD kHttpEventComplete = 8;

// Told on the user-interface thread, and never inside the call that starts the transfer.
class CZKHttpDownloadSink
{
public:
    virtual ~CZKHttpDownloadSink() = default;

    virtual void OnConnecting(CZKHttpDownload*) {}
    virtual void OnConnected(CZKHttpDownload*) {}
    virtual void OnDownloadStart(CZKHttpDownload*) {}
    virtual void OnProgress(CZKHttpDownload*, DWORD /*cbDone*/, DWORD /*cbTotal*/) {}

    // The one event that a host must raise: once for each transfer that started, unless it was cancelled. The
    // transfer object may be deleted here.
    virtual void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) = 0;

    virtual void OnRedirected(CZKHttpDownload*, LPCWSTR /*pszUrl*/) {}
    virtual void OnError(CZKHttpDownload*, DWORD /*dwErrorCode*/) {}
};

// One http or https transfer at a time; starting another cancels the one under way, and so does destruction.
class BASEKIT_API CZKHttpDownload
{
public:
    CZKHttpDownload();
    CZKHttpDownload(const CZKHttpDownload&) = delete;
    CZKHttpDownload& operator=(const CZKHttpDownload&) = delete;
    ~CZKHttpDownload();

    void SetUIInterface(CZKHttpDownloadSink* pSink);

    // The events that the sink is told of; all of them unless this is called.
    void SetEventMask(DWORD dwMask);

    // A request header for every later transfer. It replaces one of the same name.
    void AddInfo(LPCWSTR pszName, LPCWSTR pszValue);

    // TRUE when the transfer has started. Download keeps the body in a temporary file of the object's own.
    BOOL Download(LPCWSTR pszUrl);
    BOOL DownloadToBuffer(LPCWSTR pszUrl);
    void CancelDownload();

    // The results of the last completed transfer.
    BOOL QueryInfo(LPCWSTR pszHeader, CZKStringW& strValue) const;
    BOOL GetDownloadedBuffer(const BYTE** ppBytes, DWORD* pcbBytes) const;
    CZKStringW GetDownloadedFilePath() const;
    BOOL MoveDownloadFile(LPCWSTR pszTarget, BOOL bCreateFolders);

protected:
    class CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};

class BASEKIT_API CZKHttpUploadStandard : public CZKHttpDownload
{
public:
    // Posts the file as the request's body. It is read before the call returns.
    BOOL UploadFile(LPCWSTR pszUrl, LPCWSTR pszPath);
};
