#pragma once

#include "CFConfigData.h"
#include "CFRecommendInfo.h"
#include "HostServices.h"

#include <hv/Graphics.h>

#include <richedit.h>

#include <memory>

// A configuration stays valid for whoever holds it, also after the storage has given it up.
using SharedFontConfig = std::shared_ptr<const CZKCFConfigData>;

// One rendered picture for each frame of a character's animation.
using FrameImages = std::vector<CComPtr<HostImageElement>>;

// Everything that the feature remembers: the font list, configurations, settings, the chats' fonts and pictures.
struct IZKCFDataStorageMgr : IUnknown
{
    STDMETHOD_(int, GetPreviewCount)(BOOL bMember) = 0;

    // Both answer 0 when there is no such font.
    STDMETHOD_(DWORD, GetPreviewID)(int nIndex, BOOL bMember) = 0;
    STDMETHOD_(DWORD, GetFontIDByName)(const CZKStringW& strName) = 0;
    STDMETHOD(GetRecommendInfoByID)(DWORD dwFontID, CZKCFRecommendInfo* pInfo) = 0;
    STDMETHOD_(CZKStringW, GetDefaultFontName)() = 0;

    // For a font that doesn't load the answer is S_OK all the same, and the output is left alone.
    STDMETHOD(GetCFConfigData)(DWORD dwFontID, SharedFontConfig* pspConfig) = 0;

    STDMETHOD(SetCFCharFormatToReg)(const CHARFORMATW* pFormat, DWORD dwFontID) = 0;

    // Either output may be null. Fails when no format has been stored or asked for before.
    STDMETHOD(GetCFCharFormatFromReg)(CHARFORMATW* pFormat, DWORD* pdwFontID) = 0;
    STDMETHOD(SetRecommendListInfo)(DWORD dwTimeStamp, const CZKStringW& strUrl, const CZKStringW& strHash) = 0;
    STDMETHOD(GetRecommendListInfo)(DWORD* pdwTimeStamp, CZKStringW* pstrUrl, CZKStringW* pstrHash) = 0;

    // The last three fonts, oldest first. bUpload says whether the server has yet to hear of them.
    STDMETHOD(UpdateRecentused)(DWORD dwFontID, BOOL bUpload) = 0;
    STDMETHOD(LoadRecentUsed)(std::vector<DWORD>* pvecFontIDs) = 0;
    STDMETHOD(GetRecentUsed)(std::vector<DWORD>* pvecFontIDs, BOOL* pbUpload) = 0;

    // Makes a record for a recent font that isn't in the list, or has the font fetched.
    STDMETHOD(AddRecentDataInfo)(DWORD dwFontID) = 0;

    STDMETHOD(SetIsCFFont)(BOOL bOn) = 0;
    STDMETHOD(GetIsCFFont)(BOOL* pbOn) = 0;
    STDMETHOD(GetChatFontID)(DWORD dwUin, DWORD* pdwFontID) = 0;
    STDMETHOD(SetChatFontID)(DWORD dwUin, DWORD dwFontID) = 0;
    STDMETHOD(GetChatFontFlag)(DWORD dwUin, DWORD* pdwFlag) = 0;
    STDMETHOD(SetChatFontFlag)(DWORD dwUin, DWORD dwFlag) = 0;

    // Does nothing once the list has been read.
    STDMETHOD(InitRecommendList)() = 0;
    STDMETHOD(GetFrameTexture)(const CZKStringW& strPath, HostImageElement** ppImage) = 0;
    STDMETHOD(ForceInitRecommendList)() = 0;

    // Appends the frames; E_FAIL when they aren't cached.
    STDMETHOD(GetOleImplFromCache)(const CZKStringW& strChar, DWORD dwFontID, int nVariant, FrameImages* pFrames) = 0;
    STDMETHOD(AddOleImplToCache)
    (const CZKStringW& strChar, DWORD dwFontID, int nVariant, const FrameImages& frames) = 0;
};

// What is stored about the current font list; 0 and empty texts when nothing is.
struct ListStamp
{
    DWORD dwTimeStamp = 0;
    CZKStringW strUrl;
    CZKStringW strHash;
};

inline ListStamp ReadListStamp(IZKCFDataStorageMgr& storage)
{
    ListStamp stamp;
    storage.GetRecommendListInfo(&stamp.dwTimeStamp, &stamp.strUrl, &stamp.strHash);
    return stamp;
}

// Everything that the feature asks of the servers. Each operation only starts the exchange, and answers S_OK.
struct IZKCFNetWorkMgr : IUnknown
{
    STDMETHOD(FetchBasicInfo)(DWORD dwUin, BYTE cQueryLevel, DWORD dwTimeStamp) = 0;
    STDMETHOD(FetchFontInfoByID)(DWORD dwUin, DWORD dwFontID) = 0;
    STDMETHOD(FetchRecommendList)(LPCWSTR pszUrl, LPCWSTR pszSavePath, LPCWSTR pszHash) = 0;
    STDMETHOD(FetchHistory)() = 0;
    STDMETHOD(UploadHistory)() = 0;
};
