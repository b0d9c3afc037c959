#include "MiniCardHover.h"

#include "MiniCard.h"
#include "hv/Layouts.h"

void CMiniCardHover::Watch(CHostElement& avatar, DWORD dwUin)
{
    avatar.On(HVE_MOUSE_ENTERED, [this, &avatar, dwUin] {
        m_delay.Start(kDelayMs, [this, held = CElementRef(&avatar), dwUin] { Show(*held, dwUin); });
    });
    avatar.On(HVE_MOUSE_LEFT, [this] { CancelSoon(); });
    avatar.On(HVE_CLICKED, [this] { Cancel(); });
}

void CMiniCardHover::Cancel()
{
    m_delay.Stop();
    for (CMiniCard* pCard : OpenWindowsOf<CMiniCard>())
        pCard->Close(IDCANCEL);
}

void CMiniCardHover::Show(CHostElement& avatar, DWORD dwUin)
{
    Cancel();
    const auto spCard = avatar.IsAlive() ? HV::Load<CMiniCard>(CMiniCard::kLayout, &avatar, m_windows, dwUin) : nullptr;
    if (!spCard)
        return;

    spCard->On(HVE_MOUSE_ENTERED, [this] { m_delay.Stop(); });
    spCard->On(HVE_MOUSE_LEFT, [this] { CancelSoon(); });

    // Beside the whole window, at the avatar's height, where it hides none of the list.
    const RECT rcWindow = avatar.Frame()->ScreenBounds();
    const RECT rcAvatar = avatar.ScreenBounds();
    spCard->ShowBeside({rcWindow.left, rcAvatar.top, rcWindow.right, rcAvatar.bottom});
}

void CMiniCardHover::CancelSoon()
{
    m_delay.Start(kDelayMs, [this] { Cancel(); });
}
