#pragma once

#include "Logging.h"

constexpr LPCWSTR kTagCustomFont = L"CustomFont";

#define FONT_LOG(...) LOG_FLOW(kTagCustomFont, __VA_ARGS__)
