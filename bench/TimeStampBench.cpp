#include "Measuring.h"
#include "adornment/AdornTest.h"

#include <algorithm>

namespace
{
constexpr DWORD kFirstUin = 100'000;
constexpr DWORD kFetchDelayMs = 3000;
constexpr int kRounds = 7;

class TimeStamps : public AdornTest
{
protected:
    void Visit(DWORD dwContacts, CTimings& timings)
    {
        m_mapStamps.clear();
        std::erase_if(m_server.users, [](const auto& user) { return user.first >= kFirstUin; });
        for (DWORD dwUin = kFirstUin; dwUin < kFirstUin + dwContacts; ++dwUin)
        {
            m_server.users[dwUin] = m_server.users[kMemberUin];
            m_mapStamps[dwUin] = dwUin;
        }

        Login();
        timings.Time([this] {
            Advance(kFetchDelayMs);
            m_server.Sync();
        });
        EXPECT_EQ(std::ranges::count_if(m_mapStamps, [this](const auto& stamp) { return IsStored(stamp); }),
                  dwContacts);
        Logout();
    }

private:
    bool IsStored(const std::pair<const DWORD, DWORD>& stamp)
    {
        DWORD dwStored = 0;
        Record(stamp.first)->GetServerTS(&dwStored);
        return dwStored == stamp.second;
    }
};
} // namespace

// The server's stamps are kept in memory only, so shutting down writes nothing of them.
TEST_F(TimeStamps, OfAllContactsAfterLogin)
{
    StopWatchingHost();
    CTimings few, many;
    for (int i = 0; i < kRounds; ++i)
    {
        Visit(1000, few);
        Visit(10'000, many);
    }
    ReportRatio("time stamps of 10,000 contacts, against 1,000", many, few, 12);
}
