#include "Appearance.h"

namespace
{
using enum Appearance::State;

constexpr LPCWSTR kColorNames[StateCount] = {nullptr, L"hoverColor", L"pressedColor", L"selectedColor",
                                             L"disabledColor"};

// A state without a value of its own looks like the normal one, but a pressed element first like a hovered one.
template <class T>
const T& ValueIn(const std::array<T, StateCount>& values, Appearance::State state)
{
    if (values[state])
        return values[state];
    return state == Pressed && values[Hovered] ? values[Hovered] : values[Normal];
}
} // namespace

void Appearance::Read(const CProperties& properties)
{
    text.Read(properties);
    for (int nState = Normal; nState < StateCount; ++nState)
    {
        properties.Read(kBackgroundNames[nState], backgrounds[nState]);
        if (kColorNames[nState])
            properties.ReadColor(kColorNames[nState], colors[nState]);
    }
}

IHVBackground* Appearance::BackgroundIn(State state) const
{
    return ValueIn(backgrounds, state);
}

TextStyle Appearance::TextIn(State state) const
{
    TextStyle style = text;
    if (const ARGB color = ValueIn(colors, state))
        style.color = color;
    return style;
}
