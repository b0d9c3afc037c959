#include "CFRecommendListFetcher.h"

#include "FontLog.h"

HRESULT CZKCFRecommendListFetcher::FetchRecommendList(LPCWSTR bsRecommendListURL, LPCWSTR pszSavePath, LPCWSTR pszHash)
{
    FONT_LOG(L"CZKCFRecommendListFetcher::FetchRecommendList---Recommendlist_New.xml开始下载!URL:%s",
             bsRecommendListURL);
    if (!m_httpDownload.Download(bsRecommendListURL))
    {
        FONT_LOG(L"CZKCFRecommendListFetcher::FetchRecommendList--!m_httpDownload.Download(bsRecommendListURL)");
        return E_FAIL;
    }

    m_strSavePath = pszSavePath;
    m_strHash = pszHash;
    return S_OK;
}

void CZKCFRecommendListFetcher::OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode)
{
    if (!pDownload)
        FONT_LOG(L"CZKCFRecommendListFetcher::OnDownloadComplete--!pDownload----return!");
    else if (dwErrorCode != kHttpSucceeded)
        FONT_LOG(L"CZKCFRecommendListFetcher::OnDownloadComplete---Recommendlist_New.xml下载失败!dwErrorCode:%d",
                 dwErrorCode);
    else
    {
        FONT_LOG(L"CZKCFRecommendListFetcher::OnDownloadComplete---Recommendlist_New.xml下载成功!");
        if (SaveAndVerify(m_strSavePath, m_strHash, FALSE) && m_pCallback)
            m_pCallback->OnFetchRecommendListCallback(m_strSavePath);
    }
}

void CZKCFRecommendListFetcher::LogWrongHash(LPCWSTR pszExpected, LPCWSTR pszActual) const
{
    FONT_LOG(L"CZKCFRecommendListFetcher::OnDownloadComplete---Recommendlist_New."
             L"xml下载成功，但是哈希校验失败，删掉！CSHash:%s-----FileHash:%s",
             pszExpected, pszActual);
}
