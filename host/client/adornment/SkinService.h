#pragma once

#include "Skin.h"
#include "common/HostObject.h"

#include <basekit/Http.h>
#include <plugin/PluginHost.h>

// Keeps the user's skin and shows it in the chat windows. Only a choice of the user's is announced to the plug-in and
// the server; what the plug-in sets has come from there.
class CSkinService : public CComImplements<ISkinService, ISkinSettingService>, private CZKHttpDownloadSink
{
public:
    explicit CSkinService(IPluginHost& host);

    const Skin& Current() const { return m_skin; }

    // A custom skin's picture may lie anywhere, and is copied. False when that fails.
    bool Choose(const Skin& skin);

    // Of adornments, in percent.
    int GetOpacity() const;
    void SetOpacity(int nPercent);

    // ISkinService
    STDMETHODIMP GetSkinData(LPCWSTR pszSkinId, IZKData** ppData) override;
    STDMETHODIMP GetSkinPicturePath(LPCWSTR pszSkinId, BSTR* pbsPath) override;
    STDMETHODIMP GetCurrentSkin(int* pnType, BSTR* pbsSkinId) override;
    STDMETHODIMP SetSkin(int nType, LPCWSTR pszSkinId) override;
    STDMETHODIMP GetSkinColor(DWORD* pdwColor) override;
    STDMETHODIMP SetSkinColor(DWORD dwColor) override;
    STDMETHODIMP FinishSkinChange(DWORD) override { return ApplySkin(); }
    STDMETHODIMP GetSkinRoaming(BOOL* pbRoaming) override;
    STDMETHODIMP GetShowSkinToFriends(BOOL* pbShow) override;
    STDMETHODIMP GetDWordValue(const CZKStringW& strName, DWORD* pdwValue) override;
    STDMETHODIMP SetDWordValue(const CZKStringW& strName, DWORD dwValue) override;

    // ISkinSettingService
    STDMETHODIMP IsBackgroundAlphaOn(BOOL* pbOn) override;
    STDMETHODIMP GetBackgroundAlpha(BYTE* pcAlpha) override;
    STDMETHODIMP SetBackgroundPicture(LPCWSTR pszFile, DWORD*, int nMode) override;
    STDMETHODIMP SetSkin(int nType, DWORD dwId) override;
    STDMETHODIMP ApplySkin() override;

private:
    HRESULT Save() const;
    void Announce();
    void UploadPicture();
    void OnDownloadComplete(CZKHttpDownload*, DWORD dwErrorCode) override;

    IPluginHost& m_host;
    const CZKStringW m_strPath;
    const CComPtr<IZKData> m_spStored;
    Skin m_skin;
    DWORD m_dwNextColor = 0;
    CZKHttpUploadStandard m_upload;
};

// A mask flag of the own user's, in the membership group.
bool IsOwnChoiceSet(BYTE cFlag);
