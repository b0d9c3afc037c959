#include "Scenarios.h"

#include <numeric>

using namespace testing;

namespace
{
// LUMO_SWEEP=INPUTS,SEED[,STRIDE] asks for a long sweep: that many spoilt inputs, and every call and moment, or every
// STRIDEth. Processes with the seeds 1 to STRIDE cover them all between them.
struct Extent
{
    Extent()
    {
        if (const char* pszValue = getenv("LUMO_SWEEP"))
        {
            nStride = 1;
            sscanf(pszValue, "%u,%u,%u", &nInputs, &nSeed, &nStride);
        }
    }

    bool IsLong() const { return nStride != 0; }

    unsigned nInputs = 0;
    unsigned nSeed = 1;
    unsigned nStride = 0;
};

const Extent g_extent;

struct Outcome
{
    bool bReachedEnd = false;
    size_t nCalls = 0;
    size_t nMoments = 0;
};

Outcome Play(const Scenario& scenario, const CVisit::Trouble& trouble, int nRounds = 1)
{
    // After a crash, the last of these lines tells what led to it.
    printf("%s: failing call %zu, last moment %zu, seed %lu\n", scenario.pszName, trouble.nFailingCall,
           trouble.nLastMoment, trouble.dwSeed);
    fflush(stdout);

    CVisit visit(trouble);
    if (!scenario.bLogsIn && !visit.Start())
        return {};

    visit.Begin();
    bool bReachedEnd = false;
    try
    {
        for (int i = 0; i < nRounds; ++i)
        {
            bReachedEnd = scenario.play(visit);
            visit.TidyUp();
        }
    }
    catch (const CVisit::CutOff&)
    {
        bReachedEnd = false;
    }
    visit.Logout();
    return {bReachedEnd, visit.CallsMade(), visit.Moments()};
}

// Of the numbers from 1 to the count, a short sweep takes only one.
std::vector<size_t> Pick(size_t nCount)
{
    if (!g_extent.IsLong())
        return {1 + CMutator(g_extent.nSeed).Below(nCount)};

    std::vector<size_t> vecNumbers;
    for (size_t n = 1 + g_extent.nSeed % g_extent.nStride; n <= nCount; n += g_extent.nStride)
        vecNumbers.push_back(n);
    return vecNumbers;
}

DWORD NextFreeThreadSlot()
{
    const DWORD dwSlot = TlsAlloc();
    TlsFree(dwSlot);
    return dwSlot;
}

using Sweep = TestWithParam<Scenario>;
} // namespace

TEST_P(Sweep, NeitherAFailingHostCallNorAnEarlyShutDownDoesHarm)
{
    const Outcome untroubled = Play(GetParam(), {});
    ASSERT_TRUE(untroubled.bReachedEnd);
    // The first visit has made what lasts as long as the process. Each loads and frees the DLL, and a slot that every
    // visit takes would run out after a thousand of them.
    const DWORD dwSlot = NextFreeThreadSlot();
    ASSERT_TRUE(Play(GetParam(), {}).bReachedEnd);
    EXPECT_EQ(NextFreeThreadSlot(), dwSlot) << "The visit has taken a thread-local slot for good.";

    for (const size_t nCall : Pick(untroubled.nCalls))
        Play(GetParam(), {.nFailingCall = nCall});
    for (const size_t nMoment : Pick(untroubled.nMoments))
        Play(GetParam(), {.nLastMoment = nMoment});
}

INSTANTIATE_TEST_SUITE_P(, Sweep, ValuesIn(Scenarios().begin(), Scenarios().end()),
                         [](const auto& row) { return row.param.pszName; });

TEST(Inputs, SpoiltOnesDoNoHarm)
{
    constexpr int kShortVisitDivisor = 25;
    InputTally tally;
    const auto total = [&] {
        return std::accumulate(tally.begin(), tally.end(), size_t{0},
                               [](size_t n, const auto& row) { return n + row.second; });
    };

    std::mt19937 seeds(g_extent.nSeed);
    do
    {
        for (const Scenario& scenario : Scenarios())
        {
            if (const int nRounds = scenario.nRounds; nRounds != 0)
                Play(scenario, {.pTally = &tally, .dwSeed = seeds()},
                     g_extent.IsLong() ? nRounds : std::max(nRounds / kShortVisitDivisor, 1));
        }
        printf("%zu spoilt inputs: %s\n", total(), PrintToString(std::vector(tally.begin(), tally.end())).c_str());
    } while (total() < g_extent.nInputs);
}
