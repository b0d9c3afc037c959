#pragma once

#include "CFCallbacks.h"
#include "CFFileFetcher.h"

// Downloads a new font list. A further call replaces the download that is under way.
class CZKCFRecommendListFetcher : public CZKCFFileFetcher, public CReportsTo<IZKCFRecommendListCallback>
{
public:
    HRESULT FetchRecommendList(LPCWSTR bsRecommendListURL, LPCWSTR pszSavePath, LPCWSTR pszHash);

private:
    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override;
    void LogWrongHash(LPCWSTR pszExpected, LPCWSTR pszActual) const override;

    CZKStringW m_strSavePath;
    CZKStringW m_strHash;
};
