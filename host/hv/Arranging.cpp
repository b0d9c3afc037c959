#include "Arranging.h"

#include <algorithm>

namespace
{
using Flow = Placement::Flow;
using Side = Placement::Side;

// A child of a row or a column, and the room that it takes with its margin.
struct Slot
{
    CElementRef element;
    SIZE size;
};

bool IsStacked(const CHostElement& parent, const Placement& place)
{
    return parent.Place().flow != Flow::Free && !place.position && !place.bOverlay;
}

SIZE SizeWithMargin(CHostElement& element, int nMaxWidth)
{
    const RECT& rcMargin = element.Place().rcMargin;
    return Inflate(Arranging::WantedSize(element, nMaxWidth - rcMargin.left - rcMargin.right), rcMargin);
}

int TotalLength(const std::vector<Slot>& vecSlots, LONG SIZE::*pAxis, int nGap)
{
    int nTotal = vecSlots.empty() ? 0 : -nGap;
    for (const Slot& slot : vecSlots)
        nTotal += slot.size.*pAxis + nGap;
    return nTotal;
}

// Calls share(slot, nPixels) for each slot that fills.
void ShareOut(std::vector<Slot>& vecSlots, int Placement::*pLength, int nRoom, auto share)
{
    const auto fills = [pLength](const Slot& slot) { return slot.element->Place().*pLength == Placement::kFill; };
    auto nLeft = static_cast<int>(std::ranges::count_if(vecSlots, fills));
    for (Slot& slot : vecSlots)
    {
        if (!fills(slot))
            continue;

        const int nShare = std::max(0, nRoom / nLeft--);
        nRoom -= nShare;
        share(slot, nShare);
    }
}

// In a row that is too narrow, the widest child without a width of its own gives way.
void Squeeze(std::vector<Slot>& vecSlots, int nExcess)
{
    const auto yieldingWidth = [](const Slot& slot) { return slot.element->Place().nWidth < 0 ? slot.size.cx : 0; };
    Slot& widest = *std::ranges::max_element(vecSlots, {}, yieldingWidth);
    widest.size = SizeWithMargin(*widest.element, std::max<int>(0, widest.size.cx - nExcess));
}

// What fills a row gets all of its share when bStretch is set, and otherwise what it needs of it.
std::vector<Slot> MeasureStack(const CHostElement& parent, int nWidth, bool bStretch)
{
    const bool bRow = parent.Place().flow == Flow::Row;
    std::vector<Slot> vecSlots;
    for (const CElementRef& child : parent.Children())
    {
        if (child->IsHidden() || !IsStacked(parent, child->Place()))
            continue;

        const bool bShares = bRow && child->Place().nWidth == Placement::kFill;
        vecSlots.push_back({child, bShares ? SIZE{} : SizeWithMargin(*child, nWidth)});
    }
    if (!bRow || vecSlots.empty())
        return vecSlots;

    const int nSpare = nWidth - TotalLength(vecSlots, &SIZE::cx, parent.Place().nGap);
    if (nSpare < 0)
        Squeeze(vecSlots, -nSpare);

    ShareOut(vecSlots, &Placement::nWidth, nSpare, [bStretch](Slot& slot, int nShare) {
        slot.size = SizeWithMargin(*slot.element, nShare);
        if (bStretch)
            slot.size.cx = nShare;
    });
    return vecSlots;
}

// The size includes the margin.
void PlaceIn(CHostElement& element, const RECT& rcRoom, SIZE size, Placement::Anchor usualAnchor)
{
    const Placement& place = element.Place();
    if (place.nWidth == Placement::kFill)
        size.cx = Width(rcRoom);
    if (place.nHeight == Placement::kFill)
        size.cy = Height(rcRoom);

    const Placement::Anchor anchor = place.position ? usualAnchor : place.anchor.value_or(usualAnchor);
    const POINT pt{rcRoom.left + Placement::Offset(anchor.horizontal, Width(rcRoom) - size.cx),
                   rcRoom.top + Placement::Offset(anchor.vertical, Height(rcRoom) - size.cy)};
    element.Arrange(Deflate(MakeRect(pt, size), place.rcMargin));
}

void PlaceRow(const CHostElement& parent, RECT rc)
{
    for (const Slot& slot : MeasureStack(parent, Width(rc), true))
    {
        PlaceIn(*slot.element, MakeRect({rc.left, rc.top}, {slot.size.cx, Height(rc)}), slot.size,
                {Side::Start, Side::Middle});
        rc.left += slot.size.cx + parent.Place().nGap;
    }
}

void PlaceColumn(const CHostElement& parent, RECT rc)
{
    std::vector<Slot> vecSlots = MeasureStack(parent, Width(rc), true);
    const auto setHeight = [](Slot& slot, int nShare) { slot.size.cy = nShare; };
    ShareOut(vecSlots, &Placement::nHeight, 0, setHeight);
    ShareOut(vecSlots, &Placement::nHeight, Height(rc) - TotalLength(vecSlots, &SIZE::cy, parent.Place().nGap),
             setHeight);

    for (Slot& slot : vecSlots)
    {
        if (slot.element->Place().nWidth == Placement::kAuto && !slot.element->Place().anchor)
            slot.size.cx = Width(rc);

        PlaceIn(*slot.element, MakeRect({rc.left, rc.top}, {Width(rc), slot.size.cy}), slot.size, {});
        rc.top += slot.size.cy + parent.Place().nGap;
    }
}
} // namespace

SIZE Arranging::WantedSize(CHostElement& element, int nMaxWidth)
{
    const Placement& place = element.Place();
    const SIZE insets = Inflate({}, element.Insets());
    const SIZE padding = Inflate({}, place.rcPadding);

    // A given size takes in the padding, but not a frame's caption and border.
    SIZE size{place.nWidth + insets.cx - padding.cx, place.nHeight + insets.cy - padding.cy};
    if (place.nWidth >= 0 && place.nHeight >= 0)
        return size;

    const SIZE content = element.MeasureContent(std::max<int>(0, (place.nWidth < 0 ? nMaxWidth : size.cx) - insets.cx));
    if (place.nWidth < 0)
        size.cx = std::max(place.nMinWidth, std::min<int>(content.cx + insets.cx, nMaxWidth));
    if (place.nHeight < 0)
        size.cy = std::min<int>(content.cy + insets.cy, place.nMaxHeight);
    return size;
}

SIZE Arranging::MeasureChildren(const CHostElement& parent, int nMaxWidth)
{
    const std::vector<Slot> vecSlots = MeasureStack(parent, nMaxWidth, false);
    const auto pAlong = parent.Place().flow == Flow::Row ? &SIZE::cx : &SIZE::cy;

    SIZE size{};
    size.*pAlong = TotalLength(vecSlots, pAlong, parent.Place().nGap);
    const auto takeIn = [&size](LONG cx, LONG cy) { size = {std::max(size.cx, cx), std::max(size.cy, cy)}; };
    for (const Slot& slot : vecSlots)
        takeIn(slot.size.cx, slot.size.cy);

    for (const CElementRef& child : parent.Children())
    {
        if (child->IsHidden() || child->Place().bOverlay || IsStacked(parent, child->Place()))
            continue;

        const POINT pt = child->Place().position.value_or(POINT{});
        const SIZE sizeChild = SizeWithMargin(*child, nMaxWidth - pt.x);
        takeIn(pt.x + sizeChild.cx, pt.y + sizeChild.cy);
    }
    return size;
}

void Arranging::PlaceChildren(const CHostElement& parent, const RECT& rcContent, const RECT& rcWhole)
{
    if (parent.Place().flow == Flow::Row)
        PlaceRow(parent, rcContent);
    else if (parent.Place().flow == Flow::Column)
        PlaceColumn(parent, rcContent);

    for (const CElementRef& child : parent.Children())
    {
        if (IsStacked(parent, child->Place()))
            continue;

        const POINT pt = child->Place().position.value_or(POINT{});
        const RECT rcRoom = Deflate(child->Place().bOverlay ? rcWhole : rcContent, {pt.x, pt.y, 0, 0});
        PlaceIn(*child, rcRoom, SizeWithMargin(*child, Width(rcRoom)), {});
    }
}
