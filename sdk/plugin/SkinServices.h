#pragma once

#include <basekit/Data.h>

enum HostSkinType : int
{
    HostSkin_Installed = 0,
    HostSkin_Custom = 3,
    HostSkin_Color = 6,
    HostSkin_None = 2011,
};

DECLARE_UUID(ISkinService, "73E29101-DAFF-4A5E-87E5-C014B0D51675");
struct ISkinService : IUnknown
{
    // The tree's array "arSkinBkgData" names the skin's pictures, each as "mainfile".
    STDMETHOD(GetSkinData)(LPCWSTR pszSkinId, IZKData** ppData) = 0;
    STDMETHOD(GetSkinPicturePath)(LPCWSTR pszSkinId, BSTR* pbsPath) = 0;
    STDMETHOD(GetCurrentSkin)(int* pnType, BSTR* pbsSkinId) = 0;

    // A change shows once it is finished. The colour is an AHSL value.
    STDMETHOD(SetSkin)(int nType, LPCWSTR pszSkinId) = 0;
    STDMETHOD(GetSkinColor)(DWORD* pdwColor) = 0;
    STDMETHOD(SetSkinColor)(DWORD dwColor) = 0;
    STDMETHOD(FinishSkinChange)(DWORD dwFlags) = 0;

    STDMETHOD(GetSkinRoaming)(BOOL* pbRoaming) = 0;
    STDMETHOD(GetShowSkinToFriends)(BOOL* pbShow) = 0;

    // Named numbers that are kept for the user.
    STDMETHOD(GetDWordValue)(const CZKStringW& strName, DWORD* pdwValue) = 0;
    STDMETHOD(SetDWordValue)(const CZKStringW& strName, DWORD dwValue) = 0;
};

// How a background picture fills a window.
constexpr int kSkinPictureCropped = 1;
constexpr int kSkinPictureStretched = 2;

DECLARE_UUID(ISkinSettingService, "1945EB32-8DC9-41E2-9C2A-76377A27E038");
struct ISkinSettingService : IUnknown
{
    STDMETHOD(IsBackgroundAlphaOn)(BOOL* pbOn) = 0;
    STDMETHOD(GetBackgroundAlpha)(BYTE* pcAlpha) = 0;
    STDMETHOD(SetBackgroundPicture)(LPCWSTR pszFile, DWORD* pdwMainColor, int nMode) = 0;
    STDMETHOD(SetSkin)(int nType, DWORD dwId) = 0;
    STDMETHOD(ApplySkin)() = 0;
};

// The "dwUploadType" of ISkinEvents::OnUploadSkinInfo.
constexpr DWORD kUploadSkin = 1;
constexpr DWORD kUploadVisibility = 2;

DECLARE_UUID(ISkinEvents, "3696732D-80FC-4866-8B59-51F2FA4D106A");
struct ISkinEvents : IUnknown
{
    STDMETHOD(OnApplySkin)(IZKData* pData) = 0;
    STDMETHOD(OnSkinTimeStamp)(IZKData* pData) = 0;
    STDMETHOD(OnUploadSkinInfo)(IZKData* pData) = 0;
    STDMETHOD(OnOpenAdornSetting)(IZKData* pData) = 0;
    STDMETHOD(OnRefreshSkinPicture)(IZKData* pData) = 0;
};
