#pragma once

#include <windows.h>

// How many real milliseconds a test waits for something before it fails. The 32-bit build may be running emulated.
constexpr DWORD kWaitLimit = sizeof(void*) == 4 ? 180'000 : 30'000;
