#pragma once

#include "HostElement.h"

// The rules of docs/layouts.md for sizes and places.
namespace Arranging
{
// With the element's insets, and without its margin.
SIZE WantedSize(CHostElement& element, int nMaxWidth);

SIZE MeasureChildren(const CHostElement& parent, int nMaxWidth);
void PlaceChildren(const CHostElement& parent, const RECT& rcContent, const RECT& rcWhole);
} // namespace Arranging
