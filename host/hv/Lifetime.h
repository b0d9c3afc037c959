#pragma once

#include <hv/Api.h>

// Between Runtime::Startup and Runtime::Shutdown, any number of times in turn.
namespace HV
{
// Defines "platformxtml:", "sysres:", "platformres:" and the string bundle "platform", all from the folder
// platform\ beside HV.dll. In the bundle's texts "{server}" stands for the server's address.
HV_API void Startup(const wchar_t* pszServer = L"");

// Closes every frame that is still open, and forgets all layouts, styles, fonts and defined classes.
HV_API void Shutdown();
} // namespace HV
