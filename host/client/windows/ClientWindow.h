#pragma once

#include "hv/Frame.h"

class CWindowManager;

// A window of the client itself.
class CClientWindow : public CFrame
{
public:
    // The server has replaced this user's record.
    virtual void OnUserChanged(DWORD /*dwUin*/) {}

protected:
    explicit CClientWindow(CWindowManager& windows, Kind kind = Kind::Dialog) : CFrame(kind), m_windows(windows) {}

    // An element that the window's own layout is known to have.
    CHostElement& Part(LPCWSTR pszName) const { return *Find(pszName); }

    CWindowManager& m_windows;
};

// The open windows of a class, oldest first.
template <class T>
std::vector<CComPtr<T>> OpenWindowsOf()
{
    std::vector<CComPtr<T>> vecWindows;
    for (CFrame* pFrame : CFrame::OpenFrames())
    {
        if (auto* pWindow = dynamic_cast<T*>(pFrame))
            vecWindows.emplace_back(pWindow);
    }
    return vecWindows;
}
