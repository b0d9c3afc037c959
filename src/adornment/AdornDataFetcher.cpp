/*
 * Checks the requested picture packages, passes the new ones to the download queue and unpacks
 * what arrives. FetchData does the checking and queueing; the queue later calls StartDownload and
 * then, once the download has ended, OnDownloaded or OnDownloadFailed. The owner is a plain
 * pointer, so it must outlive the fetcher or be reset through SetCallback.
 */
#include "AdornDataFetcher.h"

#include "AdornHelper.h"

#include <basekit/FileSystem.h>

using namespace AdornHelper;

namespace
{
constexpr LPCWSTR kReportSkinRequested = L"49DA9BDF-E2AF-449A-85FB-65C138AA61DB";
}

CAdornDataFetcher::CAdornDataFetcher()
    : CAdornDownloadQueue({.pszLogPrefix = L"[DATA_FETCHER]",
                           .pszReportDone = L"6ABDF114-D4CA-4520-946E-00809969E246",
                           .pszReportFailed = L"7411122F-0D07-410A-8A1A-4FC31D85C42A"})
{
}

BOOL CAdornDataFetcher::FetchData(const AdornFileItem& item)
{
    // The id becomes part of a folder path, hence the test for a plain name.
    if (!IsValidAdornType(item.type) || !IsPlainName(item.file_id.View()) || item.file_url.IsEmpty())
        return FALSE;

    // A repeat is dropped, yet the answer is still TRUE.
    if (!IsRepeatTask(item))
        AppendTask(item);
    return TRUE;
}

// Unpacks into the folder that the target file would lie in.
bool CAdornDataFetcher::Unzip(const CZKStringW& strArchive, const CZKStringW& strTarget)
{
    const CZKStringW strFrom = FS::ConvertToPureFile(strArchive);
    const CZKStringW strTo = FS::ConvertToPureFile(strTarget);
    // For "C:\a\7\x.zip" this is "C:\a\7". Without a backslash, rfind gives npos and the whole
    // string is kept.
    const CZKStringW strFolder = strTo.View().substr(0, strTo.View().rfind(L'\\'));
    return !strFrom.IsEmpty() && !strFolder.IsEmpty() && CUnZipFile().UnZipFile(strFrom, strFolder);
}

bool CAdornDataFetcher::IsRepeatTask(const AdornFileItem& item) const
{
    // IsQueued compares type and file id; the URL set below also catches a known URL that comes
    // with another id.
    if (IsQueued(item))
        return true;
    if (!m_setStartedUrls.contains(item.file_url))
        return false;

    LOG_FLOW(kTagAdornment, L"[DATA_FETCHER] Has detected repeat url task: %lu, file_id: %s, file_url: %s", item.type,
             item.file_id.GetString(), item.file_url.GetString());
    return true;
}

void CAdornDataFetcher::AppendTask(const AdornFileItem& item)
{
    LOG_FLOW(kTagAdornment, L"[DATA_FETCHER] New task appended in fetching data: %lu, file_id: %s, file_url: %s",
             item.type, item.file_id.GetString(), item.file_url.GetString());
    // Counted on queueing, so repeats aren't reported and a download that fails to start is.
    if (item.type == AdornType_Skin)
        OnReport(kReportSkinRequested);
    Enqueue(item);
}

bool CAdornDataFetcher::StartDownload(const AdornFileItem& item, CZKHttpDownload& download)
{
    const LPCWSTR pszUrl = item.file_url;
    if (!download.Download(pszUrl))
    {
        LOG_ERROR(kTagAdornment, L"[DATA_FETCHER] http-downloader failed in adding a new task: %s", pszUrl);
        // The queue drops the task. Its URL isn't remembered, so it can be requested again.
        return false;
    }

    LOG_FLOW(kTagAdornment, L"[DATA_FETCHER] http-downloader succeeded in adding a new task: %s", pszUrl);
    // Never removed again: after a failed download or unpacking, the same object won't fetch this
    // URL a second time.
    m_setStartedUrls.insert(item.file_url);
    return true;
}

void CAdornDataFetcher::OnDownloaded(const AdornFileItem& item, CZKHttpDownload& download)
{
    const CZKStringW strTarget = GetPackagePath(item.type, item.file_id, GetAdornPackageName());
    if (!Unzip(download.GetDownloadedFilePath(), strTarget))
    {
        LOG_ERROR(kTagAdornment,
                  L"[DATA_FETCHER] http-downloader failed at unzip package, type: %lu, file-id: %s, file-url: %s",
                  item.type, item.file_id.GetString(), item.file_url.GetString());
        // The owner isn't told, although the queue has already reported the download as done.
        return;
    }

    FS::DeleteFileW(strTarget);
    if (m_pOwner)
        m_pOwner->OnDataFetched(item);
}

void CAdornDataFetcher::OnDownloadFailed(const AdornFileItem& item, DWORD dwErrorCode)
{
    LOG_ERROR(kTagAdornment,
              L"[DATA_FETCHER] http-downloader failed return error callback, err-code: %lu, type: %lu, file-id: %s, "
              L"file-url: %s",
              dwErrorCode, item.type, item.file_id.GetString(), item.file_url.GetString());
}
