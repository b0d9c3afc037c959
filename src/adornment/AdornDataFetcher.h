#pragma once

#include "AdornDownloadQueue.h"

#include <tuple>

class IAdornDataCallback
{
public:
    virtual HRESULT OnDataFetched(const AdornFileItem& item) = 0;

protected:
    ~IAdornDataCallback() = default;
};

// Two items that would fill the same folder are one task, whatever their URLs.
struct AdornPackageOrder
{
    bool operator()(const AdornFileItem& left, const AdornFileItem& right) const
    {
        return std::tie(left.type, left.file_id) < std::tie(right.type, right.file_id);
    }
};

// Downloads picture packages, each URL once, and unpacks them into their folders. Its owner hears only of successes.
class CAdornDataFetcher : public CAdornDownloadQueue<AdornFileItem, AdornPackageOrder>
{
public:
    CAdornDataFetcher();

    void SetCallback(IAdornDataCallback* pOwner) { m_pOwner = pOwner; }

    // FALSE only for an item that names no package.
    BOOL FetchData(const AdornFileItem& item);

private:
    static bool Unzip(const CZKStringW& strArchive, const CZKStringW& strTarget);

    bool IsRepeatTask(const AdornFileItem& item) const;
    void AppendTask(const AdornFileItem& item);

    bool StartDownload(const AdornFileItem& item, CZKHttpDownload& download) override;
    void OnDownloaded(const AdornFileItem& item, CZKHttpDownload& download) override;
    void OnDownloadFailed(const AdornFileItem& item, DWORD dwErrorCode) override;

    IAdornDataCallback* m_pOwner = nullptr;
    std::set<CZKStringW> m_setStartedUrls;
};
