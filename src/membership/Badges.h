#pragma once

#include <com/Guid.h>

// A click on a badge beside a user. The contain type is the kind of place that shows the badge.
void RunBadgeClick(REFGUID kind, DWORD dwUin, DWORD dwContainType);
