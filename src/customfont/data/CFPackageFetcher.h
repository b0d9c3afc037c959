#pragma once

#include "CFCallbacks.h"
#include "CFDownloadQueue.h"

// The queue of font packages.
class CZKCFPackageFetcher : public CZKCFDownloadQueue, public CReportsTo<IZKCFPackageCallback>
{
public:
    CZKCFPackageFetcher();

    HRESULT AddFetchTask(DWORD dwFontID, int nPriority, LPCWSTR pszUrl, LPCWSTR pszSavePath, LPCWSTR pszHash);

private:
    void OnVerified(DWORD dwFontID, const CZKStringW& strPath) override;
    void LogFailure(DWORD dwFontID, DWORD dwErrorCode) const override;
};
