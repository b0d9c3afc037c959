#pragma once

#include "CFCallbacks.h"
#include "CFDownloadQueue.h"

// The queue of font-info files, each of which names a font's package and its hash.
class CZKCFPackageInfoFetcher : public CZKCFDownloadQueue, public CReportsTo<IZKCFPackageInfoCallback>
{
public:
    CZKCFPackageInfoFetcher();

    HRESULT AddFetchTask(DWORD dwFontID, LPCWSTR pszUrl, LPCWSTR pszSavePath, LPCWSTR pszHash);

private:
    void OnVerified(DWORD dwFontID, const CZKStringW& strPath) override;
    void LogFailure(DWORD dwFontID, DWORD dwErrorCode) const override;
};
