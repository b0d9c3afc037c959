#pragma once

#include "CFOleImplCache.h"
#include "CFStoredSettings.h"
#include "ClassIds.h"
#include "ComSink.h"

// The custom fonts' state in memory: the font list, configurations, recent fonts, each chat's font, and pictures.
class CZKCFDataStorageMgr : public CComCoClass<CLSID_ZKCFDataStorageMgr>,
                            public CZKCFStoredSettings,
                            public IDispatchImpl<IHostExtensionBase>
{
public:
    using Interfaces = InterfaceMap<IZKCFDataStorageMgr, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    CZKCFDataStorageMgr();
    ~CZKCFDataStorageMgr();

    // IHostExtensionBase
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override;

    // IZKCFDataStorageMgr
    STDMETHODIMP_(int) GetPreviewCount(BOOL bMember) override;
    STDMETHODIMP_(DWORD) GetPreviewID(int nIndex, BOOL bMember) override;
    STDMETHODIMP_(DWORD) GetFontIDByName(const CZKStringW& strName) override;
    STDMETHODIMP GetRecommendInfoByID(DWORD dwFontID, CZKCFRecommendInfo* pInfo) override;
    STDMETHODIMP_(CZKStringW) GetDefaultFontName() override;
    STDMETHODIMP GetCFConfigData(DWORD dwFontID, SharedFontConfig* pspConfig) override;
    STDMETHODIMP UpdateRecentused(DWORD dwFontID, BOOL bUpload) override;
    STDMETHODIMP GetRecentUsed(std::vector<DWORD>* pvecFontIDs, BOOL* pbUpload) override;
    STDMETHODIMP AddRecentDataInfo(DWORD dwFontID) override;
    STDMETHODIMP GetChatFontID(DWORD dwUin, DWORD* pdwFontID) override;
    STDMETHODIMP SetChatFontID(DWORD dwUin, DWORD dwFontID) override;
    STDMETHODIMP GetChatFontFlag(DWORD dwUin, DWORD* pdwFlag) override;
    STDMETHODIMP SetChatFontFlag(DWORD dwUin, DWORD dwFlag) override;
    STDMETHODIMP InitRecommendList() override;
    STDMETHODIMP GetFrameTexture(const CZKStringW& strPath, HostImageElement** ppImage) override;
    STDMETHODIMP ForceInitRecommendList() override;
    STDMETHODIMP GetOleImplFromCache(const CZKStringW& strChar, DWORD dwFontID, int nVariant,
                                     FrameImages* pFrames) override;
    STDMETHODIMP AddOleImplToCache(const CZKStringW& strChar, DWORD dwFontID, int nVariant,
                                   const FrameImages& frames) override;

private:
    using FontList = std::vector<CZKCFRecommendInfo>;

    struct ChatFont
    {
        DWORD dwFlag = 0;
        DWORD dwFontID = 0;
    };

    FontList& Previews(BOOL bMember) { return bMember ? m_VecMemberPreview : m_VecNormalPreview; }
    bool IsListed(DWORD dwFontID) const;
    void AddFontInfo(const CZKCFRecommendInfo& info, BOOL bMember);
    void AddRecentRecord(DWORD dwFontID);
    HRESULT PurgeOleImplCache(UINT uId);

    BOOL m_bNeedInit = TRUE;
    BOOL m_bUploadRecent = FALSE;
    std::vector<DWORD> m_vecRecentFonts;
    ComSinkHolder<CZKCFDataStorageMgr, IZKIdleCallback> m_idleSink{this};
    FontList m_VecMemberPreview;
    FontList m_VecNormalPreview;
    FontList m_vecRecentRecords; // of recent fonts that are in neither list
    std::map<DWORD, ChatFont> m_mapChatFonts;
    std::map<CZKStringW, DWORD> m_mapFontNames;
    std::map<DWORD, SharedFontConfig> m_mapConfigs;
    std::map<CZKStringW, CComPtr<HostImageElement>> m_mapTextures;
    CZKCFOleImplCache m_oleImplCache;
};
