#pragma once

#include "GdiCensus.h"
#include "TestFiles.h"
#include "TestFolders.h"
#include "basekit/Diagnostics.h"
#include "basekit/HostLog.h"
#include "basekit/Runtime.h"

#include <gmock/gmock.h>

#include <mutex>

// The base of every fixture: a started runtime with folders of its own, a manual clock, a captured log and switches
// that make host calls fail. Once the members of derived fixtures are gone, it lets pending time-outs run out and
// fails the test if a host object, a timer or a GDI object is left.
class RuntimeTest : public testing::Test
{
protected:
    using Call = Diagnostics::Call;

    RuntimeTest();
    ~RuntimeTest() override;

    // Plain paths, without a closing backslash.
    CZKStringW DataFolder() const { return m_folders.Data(); }
    CZKStringW FavoritesFolder() const { return m_folders.Favorites(); }

    static void Advance(DWORD dwMilliseconds) { Diagnostics::AdvanceClock(dwMilliseconds); }

    // Runs the message loop, but not the clock. False when the condition doesn't come true in a long real time.
    [[nodiscard]] static bool WaitFor(const std::function<bool()>& condition);

    std::vector<HostLog::Line> Log() const;
    bool Logged(std::wstring_view part) const;

    // From now on the calls of this kind fail whose detail holds the text. Several such rules add up.
    void FailCalls(Call call, std::wstring_view detailPart = L"");
    void FailCallsIf(Call call, std::function<bool(std::wstring_view detail)> isToFail);

    // Of the calls from now on, whatever their kind, the one of this number fails. The first is 1.
    void FailNthCall(size_t nCall);

    void StopFailing();

    // The details of the calls that were made to fail. A sweep over N is done when this stays empty.
    std::vector<CZKStringW> FailedCalls() const;

    // How many calls could have been made to fail so far.
    size_t CallCount() const;

private:
    bool ShouldFail(Call call, std::wstring_view detail);

    CGdiCensus m_gdiAtStart;
    CTestFolders m_folders;
    std::vector<std::string> m_vecObjectsAtStart = Diagnostics::GetLiveObjects();

    mutable std::mutex m_mutex;
    std::vector<HostLog::Line> m_vecLog;
    std::vector<std::pair<Call, std::function<bool(std::wstring_view)>>> m_vecFailureRules;
    size_t m_nCalls = 0;
    size_t m_nCallsToFailure = 0;
    std::vector<CZKStringW> m_vecFailedCalls;
};
