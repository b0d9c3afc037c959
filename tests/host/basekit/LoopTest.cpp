#include "RuntimeTest.h"
#include "common/Timeout.h"

#include <basekit/MessageLoop.h>

using namespace testing;
using Util::Misc::GetLogicThreadLoop;
using Util::Misc::GetMainThreadLoop;

namespace
{
// Notes the id of every call.
class CRecorder : public CComImplements<IZKTimerCallback, IZKIdleCallback, IZKAsyncCallback>
{
public:
    STDMETHODIMP OnTimer(UINT uId) override { return Note(uId); }
    STDMETHODIMP OnIdle(UINT uId) override { return Note(uId); }
    STDMETHODIMP OnAsyncCallback(UINT uId) override { return Note(uId); }

    HRESULT Note(UINT uId)
    {
        vecCalls.push_back(uId);
        return S_OK;
    }

    std::vector<UINT> vecCalls;
};

class Loops : public RuntimeTest
{
protected:
    const std::vector<UINT>& Calls() const { return m_spRecorder->vecCalls; }

    // A loop that knows nothing of the runtime, as a menu's or a message box's.
    void RunForeignLoopUntilCalls(size_t nCalls) const
    {
        for (MSG message; Calls().size() < nCalls && GetMessageW(&message, nullptr, 0, 0);)
            DispatchMessageW(&message);
    }

    const ObjectPtr<CRecorder> m_spRecorder = MakeObject<CRecorder>();
};
} // namespace

TEST_F(Loops, TimersFireInOrderOfTheirTime)
{
    ZKTimer::SetInterval(100, m_spRecorder, 1);
    ZKTimer::SetTimeout(50, m_spRecorder, 2);
    ZKTimer::SetTimeout(250, m_spRecorder, 2);
    ZKTimer::SetTimeout(150, m_spRecorder, 3);
    ZKTimer::SetTimeout(150, m_spRecorder, 4);
    ZKTimer::SetTimeout(10, m_spRecorder, 5);
    ZKTimer::EraseTimerCallback(m_spRecorder, 5);

    Advance(99);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(201);
    EXPECT_THAT(Calls(), ElementsAre(1, 3, 4, 1, 2, 1));
    ZKTimer::EraseTimerCallback(m_spRecorder, 1);
}

TEST_F(Loops, IntervalMayEraseItselfAndOutlivesThat)
{
    CTimeout interval;
    interval.Repeat(10, [&, vecOwn = std::vector<UINT>{7}] {
        interval.Stop();
        m_spRecorder->Note(vecOwn[0]);
    });

    Advance(100);
    EXPECT_THAT(Calls(), ElementsAre(7));
}

TEST_F(Loops, IdleCallbackWaitsForEverythingElse)
{
    const DWORD dwUiThread = GetCurrentThreadId();
    ZKTimer::SetIdleCallback(m_spRecorder, 4);
    ZKTimer::SetAsyncCallback(m_spRecorder, 1);
    ZKTimer::SetAsyncCallback(m_spRecorder, 1);
    ZKTimer::SetAsyncCallback(m_spRecorder, 9);
    ZKTimer::EraseAsyncCallback(m_spRecorder, 9);
    ZKTimer::SetTimeout(0, m_spRecorder, 2);
    EXPECT_THAT(Calls(), IsEmpty());
    Runtime::RunUntilIdle();
    EXPECT_THAT(Calls(), ElementsAre(1, 2, 4));

    GetLogicThreadLoop().PostTask([&] {
        EXPECT_NE(GetCurrentThreadId(), dwUiThread);
        GetMainThreadLoop().PostTask([&] { m_spRecorder->Note(GetCurrentThreadId()); });
    });
    Runtime::RunUntilIdle();
    EXPECT_EQ(Calls().back(), dwUiThread);
}

TEST_F(Loops, AnyLoopServesThemByTheRealClockEvenInsideACallback)
{
    Runtime::Shutdown();
    Runtime::Startup(DataFolder());
    CTimeout modal;
    CTimeout distant;
    distant.Start(600'000, [] {});
    modal.Start(1, [&] {
        GetMainThreadLoop().PostTask([&] { RunForeignLoopUntilCalls(4); });
        GetMainThreadLoop().PostTask([&] { m_spRecorder->Note(1); });
        ZKTimer::SetAsyncCallback(m_spRecorder, 2);
        ZKTimer::SetIdleCallback(m_spRecorder, 3);
        ZKTimer::SetTimeout(30, m_spRecorder, 4);
        RunForeignLoopUntilCalls(4);
    });

    RunForeignLoopUntilCalls(4);
    EXPECT_THAT(Calls(), UnorderedElementsAre(1, 2, 3, 4));
}

TEST_F(Loops, StoppingDropsWhatIsPendingAndRefusesMore)
{
    const auto setAll = [&] {
        GetMainThreadLoop().PostTask([spRecorder = m_spRecorder] { spRecorder->Note(0); });
        return ZKTimer::SetTimeout(0, m_spRecorder, 1) + ZKTimer::SetIdleCallback(m_spRecorder, 2) +
               ZKTimer::SetAsyncCallback(m_spRecorder, 3);
    };
    GetMainThreadLoop().PostTask(Runtime::StopLoops);
    EXPECT_EQ(setAll(), 3);
    Runtime::RunUntilIdle();

    EXPECT_EQ(setAll(), 0);
    GetLogicThreadLoop().PostTask([&] { m_spRecorder->Note(4); });
    Runtime::Startup(DataFolder());
    Runtime::RunUntilIdle();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Loops, RunUntilGivesUpOnTimeAndPassesAQuitOn)
{
    const auto never = [] { return false; };
    EXPECT_FALSE(Runtime::RunUntil(never, 20));

    PostQuitMessage(3);
    EXPECT_FALSE(Runtime::RunUntil(never));
    Runtime::RunUntilIdle();
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(Loops, RegulatedTimeRunsOnFromTheLogin)
{
    Advance(5000);
    Runtime::SetLoginServerTime(1'000'000);
    Advance(61'500);

    EXPECT_EQ(Util::Time::GetLoginServerTime(), 1'000'000u);
    EXPECT_EQ(Util::Time::GetRegulatedTime(), 1'000'061);
}
