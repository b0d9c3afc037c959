#pragma once

#include <basekit/Data.h>

#include <functional>

// How the client starts, sets up and stops the base library. A process may do so many times in turn.
namespace Runtime
{
// Makes the calling thread the user-interface thread, which any message loop then serves. Below the data folder it
// opens "lumo.log" and defines "GlobalDataMisc:" (Misc\), "GlobalSysTemp:" (Temp\, emptied) and "UserData:" (Users\).
BASEKIT_API void Startup(LPCWSTR pszDataFolder);

// Stops the logic thread and drops every timer, callback and task that is pending. Nothing posted later is kept.
BASEKIT_API void StopLoops();

// StopLoops, then forgets the aliases, texts and secrets and closes the log.
BASEKIT_API void Shutdown();

// The alias is given with its colon.
BASEKIT_API void DefineAlias(LPCWSTR pszAlias, LPCWSTR pszFolder);

// Loads each <string key="..." text="..."/> of the folder's XML files as "<owner>:<key>". In a text, "{server}" stands
// for the server's address.
BASEKIT_API BOOL LoadStringBundle(LPCWSTR pszOwner, LPCWSTR pszFolder, LPCWSTR pszServer);

// The server's clock at login, which Util::Time goes by from then on.
BASEKIT_API void SetLoginServerTime(DWORD dwTime);

// Dispatches the thread's messages until the condition holds. FALSE when the time runs out or WM_QUIT comes first.
BASEKIT_API BOOL RunUntil(const std::function<bool()>& condition, DWORD dwMilliseconds = INFINITE);

// Dispatches messages, due timers, tasks on both loops and idle callbacks until none is left.
BASEKIT_API void RunUntilIdle();
} // namespace Runtime
