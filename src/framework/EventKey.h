#pragma once

#include <hv/Element.h>

#include <utility>

// What the listener helpers file a handler under: an event id or a message number, and an element's main pointer.
using EventKey = std::pair<UINT, const IHVElementBase*>;

inline EventKey MakeEventKey(const IHVElementBase* pElement, UINT uNumber)
{
    return {uNumber, pElement};
}
