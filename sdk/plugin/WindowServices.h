#pragma once

#include <hv/Element.h>

DECLARE_UUID(IHostPageService, "2455946C-CA1C-4712-AD74-4CF472DAC834");
struct IHostPageService : IUnknown
{
    // Both open the settings dialog: at a plug-in's page, named by its id in braces, or at one of the client's own.
    STDMETHOD(OpenPage)(LPCWSTR pszKind, LPCWSTR pszPage) = 0;
    STDMETHOD(OpenSettingsPage)(LPCWSTR pszKind, LPCWSTR pszPage) = 0;
};

// The info cards. The user's own is open under kOwnCardUin.
DECLARE_UUID(IProfileWindowService, "00009B13-5B54-4CD8-95F6-C64E4CFCE764");
struct IProfileWindowService : IUnknown
{
    STDMETHOD(GetProfileWindow)(DWORD dwUin, IHVElement** ppWindow) = 0;

    // The options may name the page to show first, as "strDefaultRichInfoPage".
    STDMETHOD(OpenProfileWindow)(DWORD dwUin, DWORD dwFlags, IZKData* pOptions, HWND hOwner) = 0;
};

DECLARE_UUID(IInfoCardAdornEvents, "CF79BD86-646F-4DF8-8F20-3C1E6302515E");
struct IInfoCardAdornEvents : IUnknown
{
    STDMETHOD(OnInfoCardAdornment)(DWORD dwUin, IHVElement* pCard) = 0;
};

DECLARE_UUID(IMiniCard, "47AF19C8-E2D6-4B70-95C3-A08B6E3D71F4");
struct IMiniCard : IUnknown
{
    STDMETHOD(GetCardElement)(IHVElement** ppElement) = 0;
};

DECLARE_UUID(IMiniCardAdornEvents, "89198248-E5D7-428D-A5BC-DC2E6C4F5A37");
struct IMiniCardAdornEvents : IDispatch
{
    STDMETHOD(OnMiniCardAdornment)(DWORD dwUin, IMiniCard* pCard) = 0;
};
