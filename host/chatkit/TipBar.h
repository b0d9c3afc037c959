#pragma once

#include "common/Timeout.h"
#include "hv/Panel.h"

// A notice above the messages, with links, that goes when its time is up or the user dismisses it.
class CTipBar : public CPanel
{
public:
    // The tree is that of WriteTipInChatSession. The bar replaces one of the same text.
    static bool Show(CHostElement& stack, IZKData* pTip);

    STDMETHODIMP OnDestroy() override;

private:
    void Fill(IZKData* pTip);
    void AddLink(LPCWSTR pszText, const CZKStringW& strUrl);
    void Dismiss();

    CTimeout m_lifetime;
};
