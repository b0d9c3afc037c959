#include "TestProcess.h"

#include <gtest/gtest.h>

CTestProcess::CTestProcess(const CZKStringW& strCommand)
{
    std::wstring command(strCommand.View());
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    const UniqueKernelHandle thread(process.hThread);
    m_process.reset(process.hProcess);
}

CTestProcess::CTestProcess(DWORD dwUin, LPCWSTR pszServer, LPCWSTR pszDataFolder)
    : CTestProcess(
          CZKStringW::Format(L"LumoHost.exe --user %lu --server %s --data \"%s\"", dwUin, pszServer, pszDataFolder))
{
}

void CTestProcess::Kill() const
{
    if (TerminateProcess(m_process.get(), EXIT_FAILURE))
        WaitForSingleObject(m_process.get(), INFINITE);
}

HWND CTestProcess::Window(LPCWSTR pszTitle) const
{
    for (HWND hWnd = nullptr; (hWnd = FindWindowExW(nullptr, hWnd, nullptr, pszTitle));)
    {
        DWORD dwProcess = 0;
        GetWindowThreadProcessId(hWnd, &dwProcess);
        if (dwProcess == GetProcessId(m_process.get()) && IsWindowVisible(hWnd))
            return hWnd;
    }
    return nullptr;
}

std::optional<DWORD> CTestProcess::ExitCode() const
{
    DWORD dwCode = 0;
    if (WaitForSingleObject(m_process.get(), 0) != WAIT_OBJECT_0 || !GetExitCodeProcess(m_process.get(), &dwCode))
        return std::nullopt;
    return dwCode;
}

CZKStringW RealServer()
{
    const CZKStringW strAddress = _wgetenv(L"LUMO_TEST_SERVER");
    EXPECT_FALSE(strAddress.IsEmpty()) << "scripts/test starts the server and sets LUMO_TEST_SERVER.";
    return strAddress;
}
