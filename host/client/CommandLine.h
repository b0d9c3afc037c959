#pragma once

#include <basekit/Text.h>

#include <vector>

// The options of LumoHost.exe.
struct CommandLine
{
    static constexpr char kUsage[] = R"(Usage: LumoHost --user NUMBER --server ADDRESS --data FOLDER [--inspect]

The reference client of the Lumo messenger, with the plug-in in the folder LumoVip beside it.

  --user NUMBER     who logs in, such as 10001
  --server ADDRESS  the local server, as 127.0.0.1:PORT
  --data FOLDER     where settings, downloads and lumo.log are kept; it is made if need be
  --inspect         print the visible elements as a line of JSON whenever they change
  --help            print this text

The exit code is 0 after an orderly end, 1 when the client can't start and 2 for a wrong command line.
)";

    DWORD dwUin = 0;
    CZKStringW strServer;
    CZKStringW strDataFolder; // a full path
    bool bInspect = false;
    bool bHelp = false;

    // The answer is empty, or one sentence on what is wrong.
    [[nodiscard]] CZKStringW Parse(const std::vector<CZKStringW>& vecArguments);
};
