/*
 * Starts and stops the base library, and passes the client's settings on to the modules that keep
 * them. Startup opens the log and defines the standard aliases before it starts the two loops.
 * Shutdown stops the loops first and then clears the state that would otherwise carry over into
 * the next Startup.
 */
#include "Runtime.h"

#include "Bundle.h"
#include "Disk.h"
#include "HttpTransfer.h"
#include "LogFile.h"
#include "LogicLoop.h"
#include "Paths.h"
#include "ServerClock.h"
#include "UiLoop.h"

void Runtime::Startup(LPCWSTR pszDataFolder)
{
    const std::wstring folder = Paths::Resolve(pszDataFolder) + L'\\';
    const std::wstring temp = folder + L"Temp";
    // Clears what earlier runs left behind, such as unfinished downloads.
    Disk::Remove(temp);
    LogFile::Open(folder + L"lumo.log");
    DefineAlias(L"GlobalDataMisc:", (folder + L"Misc").c_str());
    DefineAlias(L"GlobalSysTemp:", temp.c_str());
    DefineAlias(L"UserData:", (folder + L"Users").c_str());

    CUiLoop::Get().Start();
    CLogicLoop::Get().Start();
}

void Runtime::StopLoops()
{
    CLogicLoop::Get().Stop();
    CUiLoop::Get().Stop();
    // Comes after the loops have stopped, as AbortAll requires. The transfer objects themselves
    // remain for their owners to destroy.
    CHttpTransfer::AbortAll();
}

void Runtime::Shutdown()
{
    StopLoops();
    ServerClock::SetLoginTime(0);
    Bundle::Forget();
    Paths::ForgetAliases();
    // The log closes last, so the steps before it can still write to it.
    LogFile::Close();
}

void Runtime::DefineAlias(LPCWSTR pszAlias, LPCWSTR pszFolder)
{
    Paths::DefineAlias(pszAlias, pszFolder);
}

BOOL Runtime::LoadStringBundle(LPCWSTR pszOwner, LPCWSTR pszFolder, LPCWSTR pszServer)
{
    return pszOwner && Bundle::Load(pszOwner, pszFolder, pszServer ? pszServer : L"");
}

void Runtime::SetLoginServerTime(DWORD dwTime)
{
    ServerClock::SetLoginTime(dwTime);
}

BOOL Runtime::RunUntil(const std::function<bool()>& condition, DWORD dwMilliseconds)
{
    return CUiLoop::Get().RunUntil(condition, dwMilliseconds);
}

void Runtime::RunUntilIdle()
{
    CUiLoop::Get().RunUntilIdle();
}
