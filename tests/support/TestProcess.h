#pragma once

#include <basekit/Text.h>
#include <com/Handle.h>

#include <optional>

// Another program of the build, which is killed at the latest when this goes.
class CTestProcess
{
public:
    explicit CTestProcess(const CZKStringW& strCommand);
    ~CTestProcess() { Kill(); }

    // A LumoHost.exe that logs in.
    CTestProcess(DWORD dwUin, LPCWSTR pszServer, LPCWSTR pszDataFolder);

    // Returns once the process is gone.
    void Kill() const;

    // A visible one, or null.
    HWND Window(LPCWSTR pszTitle) const;

    // None while it runs.
    std::optional<DWORD> ExitCode() const;

private:
    UniqueKernelHandle m_process;
};

// The address of the real server, which scripts/test starts beside the tests.
CZKStringW RealServer();
