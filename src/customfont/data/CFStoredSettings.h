#pragma once

#include "CFServices.h"

// The part of the storage that outlasts a restart, in the user's configuration store. Where the host has no such
// store, each operation does nothing and succeeds.
class CZKCFStoredSettings : public IZKCFDataStorageMgr
{
public:
    // IZKCFDataStorageMgr
    STDMETHODIMP SetCFCharFormatToReg(const CHARFORMATW* pFormat, DWORD dwFontID) override;
    STDMETHODIMP GetCFCharFormatFromReg(CHARFORMATW* pFormat, DWORD* pdwFontID) override;
    STDMETHODIMP SetRecommendListInfo(DWORD dwTimeStamp, const CZKStringW& strUrl, const CZKStringW& strHash) override;
    STDMETHODIMP GetRecommendListInfo(DWORD* pdwTimeStamp, CZKStringW* pstrUrl, CZKStringW* pstrHash) override;
    STDMETHODIMP LoadRecentUsed(std::vector<DWORD>* pvecFontIDs) override;
    STDMETHODIMP SetIsCFFont(BOOL bOn) override;
    STDMETHODIMP GetIsCFFont(BOOL* pbOn) override;
};
