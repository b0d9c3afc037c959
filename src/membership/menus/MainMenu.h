#pragma once

#include <basekit/Data.h>

// The member sub-menu of the client's main menu.

// Loaded anew each time, since the renew item's text depends on who asks. None when the layout lacks something.
CComPtr<IZKData> LoadMainMenuProperties();

void RunMainMenuItem(std::wstring_view key);
