#pragma once

#include <basekit/Text.h>

// How the fetchers report back, always on the user-interface thread. They ignore the results.

struct IZKCFBasicInfoCallback
{
    virtual HRESULT OnFetchBasicInfoCallback(BYTE cUserLevel, DWORD dwTimeStamp, LPCWSTR pszUrl, LPCWSTR pszHash) = 0;
};

struct IZKCFFontInfoCallback
{
    virtual HRESULT OnFetchFontInfoCallback(DWORD dwFontID, LPCWSTR pszUrl, LPCWSTR pszInfoHash,
                                            LPCWSTR pszConfigHash) = 0;
};

struct IZKCFRecommendListCallback
{
    virtual HRESULT OnFetchRecommendListCallback(const CZKStringW& strPath) = 0;
};

struct IZKCFPackageCallback
{
    virtual HRESULT OnPackageDownloaded(DWORD dwFontID, const CZKStringW& strPath) = 0;
};

struct IZKCFPackageInfoCallback
{
    virtual HRESULT OnFetchPackageInfoCallback(DWORD dwFontID, const CZKStringW& strPath) = 0;
};

struct IZKCFHistoryCallback
{
    virtual HRESULT OnHistoryItem(DWORD dwFontID) = 0;
};

// A fetcher's way back to its owner, which it doesn't hold. Until it is set, the results go nowhere.
template <class Callback>
class CReportsTo
{
public:
    HRESULT SetCallback(Callback* pCallback)
    {
        if (!pCallback)
            return E_INVALIDARG;

        m_pCallback = pCallback;
        return S_OK;
    }

protected:
    Callback* m_pCallback = nullptr;
};
