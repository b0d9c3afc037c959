#pragma once

#include <windows.h>

// The clock behind Util::Time. A time of 0 means that nobody is logged in; the machine's clock stands in then.
namespace ServerClock
{
void SetLoginTime(DWORD dwTime);
}
