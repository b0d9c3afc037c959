/*
 * Fills a Placement from attributes and turns their words into its constants. A missing attribute
 * leaves the present value, so several sets can be read one over the other. SetAnchor looks its
 * name up in a table, without regard to case.
 */
#include "Placement.h"

namespace
{
using enum Placement::Side;

constexpr std::pair<LPCWSTR, Placement::Anchor> kAnchors[] = {
    {L"TOPLEFT", {Start, Start}},  {L"TOP", {Middle, Start}},     {L"TOPRIGHT", {End, Start}},
    {L"LEFT", {Start, Middle}},    {L"CENTER", {Middle, Middle}}, {L"RIGHT", {End, Middle}},
    {L"BOTTOMLEFT", {Start, End}}, {L"BOTTOM", {Middle, End}},    {L"BOTTOMRIGHT", {End, End}},
};

void ReadLength(const CProperties& properties, LPCWSTR pszName, int& nLength)
{
    // Text that isn't a number is taken as a word: "fill" gives kFill, and anything else gives
    // kFit.
    if (const auto text = properties.Text(pszName); text && !properties.Read(pszName, nLength))
        nLength = *text == L"fill" ? Placement::kFill : Placement::kFit;
}
} // namespace

void Placement::Read(const CProperties& properties)
{
    ReadLength(properties, L"width", nWidth);
    ReadLength(properties, L"height", nHeight);
    properties.Read(L"minWidth", nMinWidth);
    properties.Read(L"maxHeight", nMaxHeight);
    properties.Read(L"overlay", bOverlay);
    properties.Read(L"margin", rcMargin);
    properties.Read(L"padding", rcPadding);
    properties.Read(L"gap", nGap);

    // One coordinate alone is enough: x="10" gives {10, 0}, and a y="20" read afterwards makes it
    // {10, 20}.
    if (int x = 0; properties.Read(L"x", x))
        position = {x, position.value_or(POINT{}).y};
    if (int y = 0; properties.Read(L"y", y))
        position = {position.value_or(POINT{}).x, y};
    if (const auto name = properties.Text(L"anchor"))
        SetAnchor(*name);
    // An unknown word means Free here, whereas an unknown anchor leaves the old one in place.
    if (const auto name = properties.Text(L"layout"))
        flow = *name == L"row" ? Flow::Row : *name == L"column" ? Flow::Column : Flow::Free;
}

bool Placement::SetAnchor(const CZKStringW& strName)
{
    for (const auto& [pszName, sides] : kAnchors)
    {
        if (strName.EqualsNoCase(pszName))
        {
            anchor = sides;
            return true;
        }
    }
    return false;
}
