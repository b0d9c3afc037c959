#pragma once

#include "HostElement.h"

// The tool tip of one frame. It appears once the pointer has rested, by the real clock.
class CTooltip
{
public:
    static constexpr UINT_PTR kTimer = 2;

    explicit CTooltip(CFrame& frame) : m_frame(frame) {}

    // Null for no tip.
    void Aim(CHostElement* pElement);
    void Hide();
    void OnTimer();

private:
    CFrame& m_frame;
    CElementRef m_element;
    CElementRef m_tip;
};
