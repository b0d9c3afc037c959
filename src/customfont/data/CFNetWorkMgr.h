#pragma once

#include "CFBasicInfoFetcher.h"
#include "CFFontInfoFetcher.h"
#include "CFHistoryFetcher.h"
#include "CFHistoryUpload.h"
#include "CFPackageFetcher.h"
#include "CFPackageInfoFetcher.h"
#include "CFRecommendListFetcher.h"
#include "CFServices.h"
#include "ClassIds.h"

#include <map>

// Chains the fetchers:
//
//     at login:        basic info -> the new font list -> the packages of its missing fonts -> unzip
//     a missing font:  font info  -> its font-info file -> its package -> unzip
class CZKCFNetWorkMgr : public CComCoClass<CLSID_ZKCFNetWorkMgr>,
                        public IZKCFNetWorkMgr,
                        public IDispatchImpl<IHostExtensionBase>,
                        private IZKCFBasicInfoCallback,
                        private IZKCFFontInfoCallback,
                        private IZKCFRecommendListCallback,
                        private IZKCFPackageCallback,
                        private IZKCFPackageInfoCallback,
                        private IZKCFHistoryCallback
{
public:
    using Interfaces = InterfaceMap<IZKCFNetWorkMgr, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    // IHostExtensionBase
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override;

    // IZKCFNetWorkMgr
    STDMETHODIMP FetchBasicInfo(DWORD dwUin, BYTE cQueryLevel, DWORD dwTimeStamp) override;
    STDMETHODIMP FetchFontInfoByID(DWORD dwUin, DWORD dwFontID) override;
    STDMETHODIMP FetchRecommendList(LPCWSTR pszUrl, LPCWSTR pszSavePath, LPCWSTR pszHash) override;
    STDMETHODIMP FetchHistory() override;
    STDMETHODIMP UploadHistory() override;

private:
    HRESULT OnFetchBasicInfoCallback(BYTE cUserLevel, DWORD dwTimeStamp, LPCWSTR pszUrl, LPCWSTR pszHash) override;
    HRESULT OnFetchFontInfoCallback(DWORD dwFontID, LPCWSTR pszUrl, LPCWSTR pszInfoHash,
                                    LPCWSTR pszConfigHash) override;
    HRESULT OnFetchRecommendListCallback(const CZKStringW& strPath) override;
    HRESULT OnPackageDownloaded(DWORD dwFontID, const CZKStringW& strPath) override;
    HRESULT OnFetchPackageInfoCallback(DWORD dwFontID, const CZKStringW& strPath) override;
    HRESULT OnHistoryItem(DWORD dwFontID) override;

    void FetcherPackageByRecommend();
    HRESULT FetchPackage(const CZKCFRecommendInfo& font);

    CZKCFBasicInfoFetcher m_basicInfoFetcher;
    CZKCFFontInfoFetcher m_fontInfoFetcher;
    CZKCFRecommendListFetcher m_recommendListFetcher;
    CZKCFPackageFetcher m_packageFetcher;
    CZKCFPackageInfoFetcher m_packageInfoFetcher;
    CZKCFHistoryFetcher m_historyFetcher;
    CZKCFHistoryUpload m_historyUpload;
    std::map<DWORD, int> m_mapTries;

    // Of the list that is being downloaded. They are stored only once it has passed its check.
    DWORD m_dwListTimeStamp = 0;
    CZKStringW m_strListUrl;
};
