#pragma once

#include <hv/Element.h>

// Elements of the client that show something of one user.

DECLARE_UUID(IHVHeadImage, "C85ECDC8-0FD0-4C1B-984F-76C744A1A103");
struct IHVHeadImage : IHVStandardElement
{
    STDMETHOD(SetUin)(DWORD dwUin) = 0;
    STDMETHOD(SetGrayed)(BOOL bGrayed) = 0;
    STDMETHOD(SetOpacity)(int nPercent) = 0;
    STDMETHOD(SetBorderWidth)(int nWidth) = 0;
    STDMETHOD(Reload)() = 0;
    STDMETHOD(SetImageRect)(RECT rcImage) = 0;
    STDMETHOD(SetCornerRadius)(int nRadius) = 0;
};

DECLARE_UUID(IHVLevelElement, "3E9EB7FA-B5E2-4A78-83C1-ABADCAB320B1");
struct IHVLevelElement : IHVStandardElement
{
    STDMETHOD(SetUin)(DWORD dwUin) = 0;
};

// A user's badge in the settings dialog.
DECLARE_UUID(ConfigCenterElement, "46799BD9-F89A-4850-98BC-F7B61AEADCCA");
struct ConfigCenterElement : IHVStandardElement
{
    STDMETHOD(SetUin)(DWORD dwUin) = 0;
    STDMETHOD(Reserved2)() { return E_NOTIMPL; }
    STDMETHOD(Reserved3)() { return E_NOTIMPL; }

    // The "dwContainType" that a click on the badge reports, in decimal.
    STDMETHOD(SetContainType)(LPCWSTR pszType) = 0;
};
