#pragma once

#include "ClientWindow.h"

// The small card that shows while the pointer rests on an avatar.
class CMiniCard : public CClientWindow
{
public:
    static constexpr LPCWSTR kLayout = L"platformxtml:Cards.xml|MiniCard";

    CMiniCard(CWindowManager& windows, DWORD dwUin) : CClientWindow(windows, Kind::Popup), m_dwUin(dwUin) {}

    void OnLoaded() override;
    void OnUserChanged(DWORD dwUin) override;

private:
    const DWORD m_dwUin;
};
