#pragma once

#include "TextStyle.h"

#include <array>

// An element's backgrounds and text colours, for each state that it can be in.
struct HV_API Appearance
{
    enum State
    {
        Normal,
        Hovered,
        Pressed,
        Selected,
        Disabled,
        StateCount,
    };

    static constexpr LPCWSTR kBackgroundNames[StateCount] = {L"background", L"hoverBackground", L"pressedBackground",
                                                             L"selectedBackground", L"disabledBackground"};

    TextStyle text;
    std::array<CComPtr<IHVBackground>, StateCount> backgrounds;
    std::array<ARGB, StateCount> colors{}; // 0 where the text keeps its own

    void Read(const CProperties& properties);
    IHVBackground* BackgroundIn(State state) const;
    TextStyle TextIn(State state) const;
};
