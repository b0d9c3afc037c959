#pragma once

#include "common/Timeout.h"
#include "hv/Frame.h"

#include <hv/BubbleTip.h>

// A balloon with a text and a link. The element only holds what is to be shown: the balloon is a window of its own,
// so that it can lie over a frame's child windows. Both go when its time is up.
class CBubbleTip : public CElementOf<HostBubbleTip>
{
public:
    CBubbleTip() : CElementOf(L"BubbleTip") { EditPlace().bOverlay = true; }

    STDMETHODIMP OnDestroy() override;

    // HostBubbleTip
    STDMETHODIMP SetBackgroundPicture(LPCWSTR pszPath) override;
    STDMETHODIMP SetLink(IHVStatic* pLink) override;
    STDMETHODIMP SetLifetime(DWORD dwMilliseconds) override;
    STDMETHODIMP ShowAt(POINT pt, int nShowCommand) override;

private:
    void Dismiss();

    CZKStringW m_strPicture;
    CComPtr<IHVStatic> m_spLink;
    DWORD m_dwLifetimeMs = 0; // 0 for as long as the frame is open
    CComPtr<CFrame> m_spBalloon;
    CTimeout m_expiry;
};
