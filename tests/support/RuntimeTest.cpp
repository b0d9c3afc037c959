/*
 * Starts the runtime for each test and checks on the way out that nothing is left of it. The log
 * observer and the failure rule feed members that the tests read and set, all under m_mutex. Both
 * are installed before the start-up, so its lines and calls are seen as well.
 */
#include "RuntimeTest.h"

#include "WaitLimit.h"

#include <algorithm>

namespace
{
// Ten minutes, 600,000 ms: the destructor moves the clock on by this much to let pending time-outs
// expire.
constexpr DWORD kLongestTimeoutMs = 10 * 60'000;

// A WM_QUIT that a test leaves behind would end every wait of the next one.
void DiscardQuit()
{
    MSG message;
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}
} // namespace

RuntimeTest::RuntimeTest()
{
    HostLog::SetObserver([this](const HostLog::Line& line) {
        const std::lock_guard lock(m_mutex);
        m_vecLog.push_back(line);
    });
    Diagnostics::SetFailureRule([this](Call call, LPCWSTR pszDetail) { return ShouldFail(call, pszDetail); });
    Runtime::Startup(DataFolder());
    Diagnostics::UseManualClock();
}

RuntimeTest::~RuntimeTest()
{
    // Goes first, so that no rule of the test can disturb the clean-up.
    Diagnostics::SetFailureRule(nullptr);
    Advance(kLongestTimeoutMs);
    EXPECT_EQ(Diagnostics::GetTimerCount(), 0u) << "Timers are left running.";

    // Must precede the count of live objects; the observer stays until the runtime's last lines
    // are logged.
    Runtime::Shutdown();
    HostLog::SetObserver(nullptr);
    DiscardQuit();

    // What an earlier test leaked is that test's failure.
    EXPECT_EQ(Diagnostics::GetLiveObjects(), m_vecObjectsAtStart) << "Host objects are left alive.";
    EXPECT_THAT(m_gdiAtStart.GetGrowth(), testing::IsEmpty()) << "GDI objects are left.";
}

bool RuntimeTest::WaitFor(const std::function<bool()>& condition)
{
    return Runtime::RunUntil(condition, kWaitLimit);
}

std::vector<HostLog::Line> RuntimeTest::Log() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecLog;
}

bool RuntimeTest::Logged(std::wstring_view part) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_vecLog,
                               [part](const auto& line) { return line.strText.View().find(part) != part.npos; });
}

void RuntimeTest::FailCalls(Call call, std::wstring_view detailPart)
{
    FailCallsIf(
        call, [part = std::wstring(detailPart)](std::wstring_view detail) { return detail.find(part) != detail.npos; });
}

void RuntimeTest::FailCallsIf(Call call, std::function<bool(std::wstring_view)> isToFail)
{
    const std::lock_guard lock(m_mutex);
    m_vecFailureRules.emplace_back(call, std::move(isToFail));
}

void RuntimeTest::FailNthCall(size_t nCall)
{
    const std::lock_guard lock(m_mutex);
    m_nCallsToFailure = nCall;
    // Each round of a sweep starts with an empty list, so its emptiness means that the number was
    // beyond the last call.
    m_vecFailedCalls.clear();
}

void RuntimeTest::StopFailing()
{
    const std::lock_guard lock(m_mutex);
    m_vecFailureRules.clear();
    m_nCallsToFailure = 0;
}

std::vector<CZKStringW> RuntimeTest::FailedCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecFailedCalls;
}

size_t RuntimeTest::CallCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_nCalls;
}

bool RuntimeTest::ShouldFail(Call call, std::wstring_view detail)
{
    const std::lock_guard lock(m_mutex);
    ++m_nCalls;
    // With 3 set, the count goes 2, 1, 0 and the third call fails. Zero means off and is tested
    // first, so the count can't wrap.
    const bool bNth = m_nCallsToFailure != 0 && --m_nCallsToFailure == 0;
    // The predicates run under m_mutex, which isn't recursive, so they must not call this class's
    // locking methods.
    const bool bFail = bNth || std::ranges::any_of(m_vecFailureRules, [&](const auto& rule) {
                           return rule.first == call && rule.second(detail);
                       });
    if (bFail)
        m_vecFailedCalls.emplace_back(detail);
    return bFail;
}
