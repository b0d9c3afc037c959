#include "Client.h"
#include "CommandLine.h"
#include "Inspector.h"
#include "basekit/Runtime.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>

#include <ole2.h>

namespace
{
enum ExitCode
{
    Exit_Success,
    Exit_Failure,
    Exit_Usage,
};

ExitCode Fail(ExitCode code, const CZKStringW& strProblem)
{
    std::fprintf(stderr, "LumoHost: %s\n", Util::Convert::Utf8FromWS(strProblem.View()).c_str());
    return code;
}

// The answer is null, or one sentence on what went wrong.
LPCWSTR RunClient(const CommandLine& commandLine)
{
    CClient client({.dwUin = commandLine.dwUin, .strServer = commandLine.strServer});
    const LPCWSTR pszProblem = client.Connect();
    if (!pszProblem)
    {
        client.CompleteLogin();
        std::optional<CInspector> inspector;
        if (commandLine.bInspect)
            inspector.emplace();
        Runtime::RunUntil([&] { return !client.Windows().IsMainPanelOpen(); });
    }

    client.Stop();
    Runtime::StopLoops();
    return pszProblem;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    CommandLine commandLine;
    if (const CZKStringW strProblem = commandLine.Parse({argv + 1, argv + argc}); !strProblem.IsEmpty())
        return Fail(Exit_Usage, strProblem + L" See --help.");
    if (commandLine.bHelp)
    {
        std::fputs(CommandLine::kUsage, stdout);
        return Exit_Success;
    }

    if (!FS::CreateDirectoryW(commandLine.strDataFolder))
        return Fail(Exit_Failure, L"The data folder " + commandLine.strDataFolder + L" can't be made.");
    if (FAILED(OleInitialize(nullptr)))
        return Fail(Exit_Failure, L"OLE can't be started.");

    Runtime::Startup(commandLine.strDataFolder);
    const LPCWSTR pszProblem = RunClient(commandLine);
    Runtime::Shutdown();
    OleUninitialize();
    return pszProblem ? Fail(Exit_Failure, pszProblem) : Exit_Success;
}
