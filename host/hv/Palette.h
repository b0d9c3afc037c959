#pragma once

#include <pixmill/Pixmill.h>

// The colours of what is drawn in code. Styles.xml has the same ones.
namespace Palette
{
constexpr ARGB kAccent = 0xFF5B6CF0;
constexpr ARGB kGold = 0xFFF2A93B;
constexpr ARGB kText = 0xFF1F2430;
constexpr ARGB kMuted = 0xFF7A8194;
constexpr ARGB kBorder = 0xFFC3C9DB;
constexpr ARGB kPanel = 0xFFF5F6FA;
constexpr ARGB kWhite = 0xFFFFFFFF;
} // namespace Palette
