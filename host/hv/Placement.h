#pragma once

#include "Properties.h"

// Where an element wants to be, and how it lays its children out.
struct HV_API Placement
{
    // A width or a height is a number of pixels or one of these.
    static constexpr int kAuto = -1; // as kFit, but as kFill across a column
    static constexpr int kFit = -2;
    static constexpr int kFill = -3;

    enum class Side
    {
        Start,
        Middle,
        End,
    };

    struct Anchor
    {
        Side horizontal;
        Side vertical;
    };

    enum class Flow
    {
        Free,
        Row,
        Column,
    };

    int nWidth = kAuto;
    int nHeight = kAuto;
    int nMinWidth = 0;
    int nMaxHeight = SHRT_MAX;
    std::optional<POINT> position;
    std::optional<Anchor> anchor;
    bool bOverlay = false;
    RECT rcMargin{};

    Flow flow = Flow::Free;
    RECT rcPadding{};
    int nGap = 0;

    // How far from the start a thing lies that keeps to the side and has this much room to spare.
    static int Offset(Side side, int nSpare)
    {
        return side == Side::Start ? 0 : side == Side::Middle ? nSpare / 2 : nSpare;
    }

    void Read(const CProperties& properties);
    bool SetAnchor(const CZKStringW& strName);
};
