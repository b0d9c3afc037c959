#pragma once

#include "hv/HostElement.h"

#include <plugin/PluginHost.h>

// The part of an element that knows whom it shows.
class CUserView
{
public:
    // kOwnCardUin stands for the own user. It always succeeds, and so serves as an element's SetUin.
    HRESULT SetUser(DWORD dwUin);

protected:
    ~CUserView() = default;

    DWORD Uin() const { return m_dwUin; }

    // Reads the user's record again.
    virtual void Update() = 0;

private:
    DWORD m_dwUin = 0;
};

// Defines the tags "HeadImage", "Level" and "Badge", and their class keys.
void DefineUserElements(IPluginHost* pHost);

// Has every user view below the root show the user, and fills in "UserName", "UserNumber" and "UserStanding".
void ShowUser(CHostElement& root, DWORD dwUin);

// The number behind that of a card.
DWORD ResolveUin(DWORD dwUin);

// The named values of a user's record. Null for a stranger.
CComPtr<IZKData> ValuesOf(DWORD dwUin);
