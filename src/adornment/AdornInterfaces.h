#pragma once

#include "AdornTypes.h"
#include "HostServices.h"

#include <plugin/Listeners.h>

// One user's adornment. All but the uin and the server's time stamp outlive the process. A number that was never
// stored reads as its default, with S_FALSE.
DECLARE_UUID(IAdornData, "A5817119-6CBE-4955-8EBF-B5641B4B822B");
struct IAdornData : IUnknown
{
    STDMETHOD(GetUin)(DWORD* pdwUin) = 0;
    STDMETHOD(Init)(DWORD dwUin) = 0;
    STDMETHOD(GetVersion)(DWORD* pdwVersion) = 0;
    STDMETHOD(SetVersion)(DWORD dwVersion) = 0;

    // A SkinKind and a HostSkinType. They share one stored value, so the later write wins.
    STDMETHOD(GetSkinType)(DWORD* pdwKind) = 0;
    STDMETHOD(SetSkinType)(DWORD dwKind) = 0;
    STDMETHOD(GetHostSkinType)(int* pnType) = 0;
    STDMETHOD(SetHostSkinType)(int nType) = 0;

    // The server's time stamp for which the file list was fetched, and the newest one that was heard.
    STDMETHOD(GetLocalTS)(DWORD* pdwStamp) = 0;
    STDMETHOD(SetLocalTS)(DWORD dwStamp) = 0;
    STDMETHOD(GetServerTS)(DWORD* pdwStamp) = 0;
    STDMETHOD(SetServerTS)(DWORD dwStamp) = 0;

    // Whether this contact's chat window shows the user's own adornment instead.
    STDMETHOD(GetHidden)(BOOL* pbHidden) = 0;
    STDMETHOD(SetHidden)(BOOL bHidden) = 0;

    STDMETHOD(GetFileId)(BYTE cType, BSTR* pbsId) = 0;
    STDMETHOD(SetFileId)(BYTE cType, BSTR bsId) = 0;
    STDMETHOD(GetFileUrl)(BYTE cType, BSTR* pbsUrl) = 0;
    STDMETHOD(SetFileUrl)(BYTE cType, BSTR bsUrl) = 0;

    // S_FALSE for a picture without a 9-grid. A skin record answers with its skin whatever the type.
    STDMETHOD(GetAdornInfo)(BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid) = 0;
    STDMETHOD(IsPictureReady)(BYTE cType, BOOL* pbReady) = 0;
};

// The picture is on its way; IAdornChangeListener::OnDataFetchedEvt will tell when it is there.
constexpr HRESULT ADORN_E_FETCHING = 0xE0632710;
constexpr HRESULT ADORN_E_NONE = 0xE0632711;

struct IAdornLogicMgr : IUnknown
{
    STDMETHOD(GetAdornment)(DWORD dwUin, BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid) = 0;

    // Only the second makes a record that is missing.
    STDMETHOD(GetAdornData)(DWORD dwUin, IAdornData** ppRecord) = 0;
    STDMETHOD(EnsureAdornData)(DWORD dwUin, IAdornData** ppRecord) = 0;

    STDMETHOD(SetAdornHidden)(DWORD dwUin, BOOL bHidden) = 0;
    STDMETHOD(GetAdornHidden)(DWORD dwUin, BOOL* pbHidden) = 0;

    // Each item has kKeyAdornId and kKeyAdornType. S_FALSE when the user has all of them already.
    STDMETHOD(ChangeAdornment)(IZKArray* pItems, IAdornChangeResultEvents* pResultSink) = 0;

    // "cSkinType", with "dwColor" or "strSkinID"; and kKeyShowSkin. Both answer S_OK whether or not they could send.
    STDMETHOD(SendSkin2Svr)(IZKData* pSkin) = 0;
    STDMETHOD(SendSkinShow2Svr)(IZKData* pShow) = 0;
};

constexpr LPCWSTR kKeyAdornId = L"CSADORNMENT_dwAdornId";
constexpr LPCWSTR kKeyAdornType = L"CSADORNMENT_cAdornType";
constexpr LPCWSTR kKeyShowSkin = L"bIsShowSkinToFri";
