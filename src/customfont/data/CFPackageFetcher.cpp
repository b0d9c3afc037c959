#include "CFPackageFetcher.h"

#include "FontLog.h"

CZKCFPackageFetcher::CZKCFPackageFetcher()
    : CZKCFDownloadQueue({
          .pszStarting = L"CZKCFPackageFetcher::StartNextTask---开始下载字体包，ID:%d",
          .pszDownloaded = L"CZKCFPackageFetcher::OnDownloadComplete---字体包下载成功，ID:%d",
          .pszWrongHash = L"CZKCFPackageFetcher::OnDownloadComplete---字体包下载成功，ID:%d,"
                          L"但是哈希校验失败，删掉！CSHash：%s---FileHash：%s",
      })
{
}

HRESULT CZKCFPackageFetcher::AddFetchTask(DWORD dwFontID, int nPriority, LPCWSTR pszUrl, LPCWSTR pszSavePath,
                                          LPCWSTR pszHash)
{
    return AddTask({.strUrl = pszUrl,
                    .strSavePath = pszSavePath,
                    .strHash = pszHash,
                    .nPriority = nPriority,
                    .dwFontID = dwFontID});
}

void CZKCFPackageFetcher::OnVerified(DWORD dwFontID, const CZKStringW& strPath)
{
    if (m_pCallback)
        m_pCallback->OnPackageDownloaded(dwFontID, strPath);
}

void CZKCFPackageFetcher::LogFailure(DWORD dwFontID, DWORD dwErrorCode) const
{
    FONT_LOG(L"CZKCFPackageFetcher::OnDownloadComplete---字体包下载失败，dwErrorCode为：%d, ID:%d", dwErrorCode,
             dwFontID);
}
