#pragma once

#include "Tooltip.h"

// The mouse in one frame: what it hovers over, presses and drags.
class CPointer
{
public:
    explicit CPointer(CFrame& frame) : m_frame(frame), m_tooltip(frame) {}

    // Nothing for a message that is not the mouse's.
    std::optional<LRESULT> OnMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);

    // Lets go of all elements without telling them.
    void Reset();
    void ForgetDestroyed();

private:
    void OnMove(POINT pt);
    void OnPress(POINT pt, bool bSecond);
    void OnRelease(POINT pt);
    void OnRightClick(POINT pt);
    void OnWheel(POINT ptScreen, int nDelta);

    CHostElement* TargetAt(POINT pt) const;
    void Hover(CHostElement* pInnermost, POINT pt);
    void SetPressed(CHostElement* pElement);
    void UpdateCursor() const;

    CFrame& m_frame;
    CTooltip m_tooltip;
    std::vector<CElementRef> m_vecHovered; // from the innermost out
    CElementRef m_pressed;
    std::optional<POINT> m_dragGrip;
};
