#pragma once

#include "UserView.h"
#include "client/platform/ItemPoint.h"
#include "hv/Label.h"

#include <plugin/UserElements.h>

// The membership or the expert badge beside a user. A click on it goes to the plug-in.
class CBadge : public CLabelOf<ConfigCenterElement>, public CUserView
{
public:
    explicit CBadge(IPluginHost* pHost) : CLabelOf(L"Badge"), m_point(*pHost, VasFlagPoint) {}

    // ConfigCenterElement
    STDMETHODIMP SetUin(DWORD dwUin) override { return SetUser(dwUin); }
    STDMETHODIMP SetContainType(LPCWSTR pszType) override;

    void OnProperties(const CProperties& properties) override;
    void OnMessage(const HVMessage& message) override;

private:
    static constexpr DWORD kInContactList = 1;

    void Update() override;

    const CItemPoint m_point;
    bool m_bExpert = false;
    DWORD m_dwContainType = kInContactList;
};
