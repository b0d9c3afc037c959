#pragma once

#include "HostElement.h"

namespace HV
{
struct ShownElement
{
    CElementRef element;
    CZKStringW strFrame; // the name of its frame
    CZKStringW strName;
    CZKStringW strClass;
    CZKStringW strText;
    RECT rcScreen; // the part that its ancestors don't cut off; empty when it is scrolled out of sight
};

// Every visible frame, newest first, each followed by its visible elements.
HV_API std::vector<ShownElement> ListShownElements();
} // namespace HV
