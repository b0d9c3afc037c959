#pragma once

#include <hv/Controls.h>

// A short-lived balloon over a frame, with a text and a link. It is made under that frame with OnCreate.
DECLARE_UUID(HostBubbleTip, "22558A5E-1F6A-4FCF-916F-AF7F5CF6D745");
struct HostBubbleTip : IHVStandardElement
{
    STDMETHOD(SetBackgroundPicture)(LPCWSTR pszPath) = 0;
    STDMETHOD(SetLink)(IHVStatic* pLink) = 0;
    STDMETHOD(SetLifetime)(DWORD dwMilliseconds) = 0;

    // The bubble's anchor comes to lie on the point.
    STDMETHOD(ShowAt)(POINT pt, int nShowCommand) = 0;
};
