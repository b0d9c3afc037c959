#pragma once

#include "common/Timeout.h"
#include "hv/HostElement.h"

class CWindowManager;

// Shows the mini card of the avatar on which the pointer rests, for as long as it is on the avatar or the card.
class CMiniCardHover
{
public:
    // Long enough for the pointer to pass over an avatar, or to travel from it to the card.
    static constexpr DWORD kDelayMs = 400;

    explicit CMiniCardHover(CWindowManager& windows) : m_windows(windows) {}

    // The avatar must not outlive this.
    void Watch(CHostElement& avatar, DWORD dwUin);

    // Closes the card, or keeps it from opening.
    void Cancel();

private:
    void Show(CHostElement& avatar, DWORD dwUin);
    void CancelSoon();

    CWindowManager& m_windows;
    CTimeout m_delay;
};
