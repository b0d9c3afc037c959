#include "WelcomeTipTest.h"

#include <com/Handle.h>
#include <plugin/TipServices.h>

#include <cstring>

using namespace testing;

namespace
{
// The ten slots in the loaded plug-in's shared section, and the value that lies behind them.
std::span<LONG> FindSlots()
{
    auto* const pModule = reinterpret_cast<BYTE*>(GetModuleHandleW(L"LumoVip.dll"));
    auto* const pHeaders =
        reinterpret_cast<IMAGE_NT_HEADERS*>(pModule + reinterpret_cast<IMAGE_DOS_HEADER*>(pModule)->e_lfanew);
    for (const IMAGE_SECTION_HEADER& section :
         std::span(IMAGE_FIRST_SECTION(pHeaders), pHeaders->FileHeader.NumberOfSections))
    {
        if (std::memcmp(section.Name, "TipsStyl", sizeof(section.Name)) == 0)
            return {reinterpret_cast<LONG*>(pModule + section.VirtualAddress), 11};
    }
    return {};
}

std::string AsDigits(std::span<const LONG> slots)
{
    std::string digits;
    for (const LONG nSlot : slots)
        digits += std::to_string(nSlot);
    return digits;
}

// A LumoHost.exe that logs in to the real server.
class CClientProcess
{
public:
    CClientProcess(DWORD dwUin, const CZKStringW& strDataFolder) : m_strLog(strDataFolder + L"\\lumo.log")
    {
        std::wstring command(CZKStringW::Format(L"LumoHost.exe --user %lu --server %s --data \"%s\"", dwUin,
                                                _wgetenv(L"LUMO_TEST_SERVER"), strDataFolder.GetString())
                                 .View());
        STARTUPINFOW startup{.cb = sizeof(startup)};
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
        const Handle thread(process.hThread);
        m_process.reset(process.hProcess);
    }

    ~CClientProcess() { TerminateProcess(m_process.get(), 1); }

    // A visible one, or null.
    HWND Window(LPCWSTR pszTitle) const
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

    bool HasEnded() const { return WaitForSingleObject(m_process.get(), 0) == WAIT_OBJECT_0; }
    std::string Log() const { return ReadTestFile(m_strLog); }

private:
    using Handle = UniqueHandle<HANDLE, CloseHandle>;

    const CZKStringW m_strLog;
    Handle m_process;
};

using TwoClients = RuntimeTest;
} // namespace

TEST_F(WelcomeTip, TakesTheSlotPastTheHighestAndNeverLeavesTheTable)
{
    const struct
    {
        std::string_view before;
        int nPosition;
    } cases[] = {
        {"00000000000", 1}, {"10100000000", 4}, {"00000000100", 10},
        {"11010000010", 3}, {"00000000010", 1}, {"11111111110", 10},
    };

    Login();
    const std::span<LONG> slots = FindSlots();
    ASSERT_FALSE(slots.empty());
    for (const auto& [before, nPosition] : cases)
    {
        SCOPED_TRACE(before);
        std::ranges::transform(before, slots.begin(), [](char digit) { return digit - '0'; });
        std::string expected(before);

        Show(MakeReply({}));
        ASSERT_TRUE(Tip());
        expected[nPosition - 1] = '1';
        EXPECT_EQ(AsDigits(slots), expected);

        Ui::CloseFrame(Tip());
        expected[nPosition - 1] = '0';
        EXPECT_EQ(AsDigits(slots), expected);
    }
    std::ranges::fill(slots, 0);
}

TEST_F(WelcomeTip, AllTenPositionsAreOnTheScreenAndApart)
{
    Login();
    Show(MakeFullReply());
    ASSERT_TRUE(Tip());

    const RECT rcScreen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    std::vector<RECT> vecPlaces;
    for (int nPosition = 1; nPosition <= 10; ++nPosition)
    {
        ASSERT_EQ(Service<ITipsService>()->SetTipWindowPosition(Tip(), 0, nPosition), S_OK);
        const RECT rc = Tip()->ScreenBounds();
        RECT rcCommon{};
        EXPECT_TRUE(IntersectRect(&rcCommon, &rc, &rcScreen) && EqualRect(&rcCommon, &rc)) << nPosition;
        for (const RECT& rcOther : vecPlaces)
            EXPECT_FALSE(IntersectRect(&rcCommon, &rc, &rcOther)) << nPosition;
        vecPlaces.push_back(rc);
    }
}

TEST_F(TwoClients, TakePositionsOneAndTwoThroughTheSharedSection)
{
    ASSERT_TRUE(_wgetenv(L"LUMO_TEST_SERVER")) << "scripts/test starts the server and sets LUMO_TEST_SERVER.";
    const CClientProcess clients[] = {{10001, DataFolder() + L"\\alice"}, {10002, DataFolder() + L"\\bob"}};
    for (const CClientProcess& client : clients)
        ASSERT_TRUE(WaitFor([&] { return client.Window(L"Welcome back") != nullptr; }));

    std::vector<std::string> vecLogs;
    for (const CClientProcess& client : clients)
    {
        PostMessageW(client.Window(L"Lumo"), WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitFor([&] { return client.HasEnded(); }));
        vecLogs.push_back(client.Log());
    }

    // Each frees its slot on the way out.
    EXPECT_THAT(vecLogs, UnorderedElementsAre(HasSubstr("Show之前：m_nTipsPosition:1"),
                                              HasSubstr("Show之前：m_nTipsPosition:2")));
    EXPECT_THAT(vecLogs.back(),
                AllOf(HasSubstr("Destroy以后：g_nTipsCount[0]:0"), HasSubstr("Destroy以后：g_nTipsCount[1]:0")));
}
