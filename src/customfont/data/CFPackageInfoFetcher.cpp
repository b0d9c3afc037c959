#include "CFPackageInfoFetcher.h"

#include "FontLog.h"

CZKCFPackageInfoFetcher::CZKCFPackageInfoFetcher()
    : CZKCFDownloadQueue({
          .pszAlreadyPending = L"CZKCFPackageInfoFetcher::AddFetchTask---正在队列中,ID:%d",
          .pszAlreadyDone = L"CZKCFPackageInfoFetcher::AddFetchTask---已在下载完成队列中，本次登录过程不再下载,ID:%d",
          .pszBusy = L"CZKCFPackageInfoFetcher::StartNextTask---m_bDownloading---Return！",
          .pszNothingToDo = L"CZKCFPackageInfoFetcher::StartNextTask---m_vecTask.empty()---Return！",
          .pszStarting = L"CZKCFPackageInfoFetcher::StartNextTask---开始配置文件下载,ID:%d",
          .pszSaved = L"CZKCFPackageInfoFetcher::OnDownloadComplete---配置文件下载成功,ID:%d",
          .pszWrongHash = L"CZKCFPackageInfoFetcher::OnDownloadComplete---配置文件下载成功,ID:%d,"
                          L"哈希校验失败，删掉！CSHash：%s---FileHash：%s",
      })
{
}

HRESULT CZKCFPackageInfoFetcher::AddFetchTask(DWORD dwFontID, LPCWSTR pszUrl, LPCWSTR pszSavePath, LPCWSTR pszHash)
{
    return AddTask({.strUrl = pszUrl, .strSavePath = pszSavePath, .strHash = pszHash, .dwFontID = dwFontID});
}

void CZKCFPackageInfoFetcher::OnVerified(DWORD dwFontID, const CZKStringW& strPath)
{
    if (m_pCallback)
        m_pCallback->OnFetchPackageInfoCallback(dwFontID, strPath);
}

void CZKCFPackageInfoFetcher::LogFailure(DWORD dwFontID, DWORD dwErrorCode) const
{
    FONT_LOG(L"CZKCFPackageInfoFetcher::OnDownloadComplete---配置文件下载失败, ID:%d, dwErrorCode为:%d", dwFontID,
             dwErrorCode);
}
