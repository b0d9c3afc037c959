#pragma once

#include "ClientWindow.h"

// A user's card. The own one has a second page, about the level.
class CInfoCard : public CClientWindow
{
public:
    static constexpr LPCWSTR kLayout = L"platformxtml:Cards.xml|InfoCard";

    CInfoCard(CWindowManager& windows, DWORD dwCardUin) : CClientWindow(windows), m_dwCardUin(dwCardUin) {}

    // kOwnCardUin for the own card.
    DWORD CardUin() const { return m_dwCardUin; }

    // By the name of its tab. A name that the card doesn't have selects the first.
    void SelectPage(const CZKStringW& strTab);

    void OnLoaded() override;
    void OnUserChanged(DWORD dwUin) override;

private:
    bool IsOwn() const;
    void ShowRecord();

    const DWORD m_dwCardUin;
};
