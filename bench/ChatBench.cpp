#include "Measuring.h"
#include "chatkit/Chats.h"
#include "customfont/FontChatTest.h"

#include <array>

namespace
{
constexpr int kChats = 1000;
constexpr double kMebibyte = 1 << 20;

// What is allocated in all heaps of the process.
struct HeapCensus
{
    double cbUsed = 0;
    int nPluginObjects = 0;
};

// The plug-in tells nobody how many objects it has, but each begins with the address of a table in its image.
bool IsPluginObject(const PROCESS_HEAP_ENTRY& block, HMODULE hPlugin)
{
    MEMORY_BASIC_INFORMATION target{};
    return block.cbData >= sizeof(void*) && VirtualQuery(*static_cast<void**>(block.lpData), &target, sizeof(target)) &&
           target.AllocationBase == hPlugin;
}

HeapCensus WalkHeaps()
{
    const HMODULE hPlugin = GetModuleHandleW(L"LumoVip.dll");
    std::array<HANDLE, 64> heaps;
    HeapCensus census;
    for (const HANDLE hHeap : std::span(heaps).first(GetProcessHeaps(heaps.size(), heaps.data())))
    {
        HeapLock(hHeap);
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(hHeap, &block);)
        {
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            {
                census.cbUsed += block.cbData;
                census.nPluginObjects += IsPluginObject(block, hPlugin);
            }
        }
        HeapUnlock(hHeap);
    }
    return census;
}

// Of lines such as "font x 2".
int SumCounts(const std::vector<std::string>& vecLines)
{
    int nSum = 0;
    for (const std::string& line : vecLines)
        nSum += std::stoi(line.substr(line.rfind(' ')));
    return nSum;
}

class ManyChats : public FontChatTest
{
protected:
    void Converse()
    {
        ASSERT_TRUE(Chats::Open(kMemberUin));
        ASSERT_EQ(Receive(FontMessage(L"Hi你好", kCandy)), L"{H}{i}{你}{好}");
        Advance(kFrameMs);
        Chats::Close(kMemberUin);
        Advance(0);
    }
};
} // namespace

TEST_F(ManyChats, LeaveNothingBehind)
{
    StopWatchingHost();
    Login();

    // The first chat loads the layouts, pictures and fonts that all later ones share.
    Converse();
    Advance(60'000); // the requests of the login run out, and free what they hold
    const CGdiCensus gdi;
    const int nHostObjects = SumCounts(Diagnostics::GetLiveObjects());
    const HeapCensus before = WalkHeaps();
    ASSERT_GT(before.nPluginObjects, 0);

    for (int i = 0; i < kChats; ++i)
        ASSERT_NO_FATAL_FAILURE(Converse());

    const HeapCensus after = WalkHeaps();
    ReportFigure("1,000 chats: objects of the host left", SumCounts(Diagnostics::GetLiveObjects()) - nHostObjects, 0);
    ReportFigure("1,000 chats: objects of the plug-in left", after.nPluginObjects - before.nPluginObjects, 0);
    ReportFigure("1,000 chats: GDI objects left", SumCounts(gdi.GetGrowth()), 0);
    ReportFigure("1,000 chats: heap growth", (after.cbUsed - before.cbUsed) / kMebibyte, 1, "MiB");
}
