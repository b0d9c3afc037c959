#include "RuntimeTest.h"
#include "common/HostObject.h"

#include <basekit/Timer.h>
#include <com/Handle.h>

#include <gtest/gtest-spi.h>

namespace
{
// Lives through one test's life, around whatever is given to it.
class CWholeTest : public RuntimeTest
{
public:
    explicit CWholeTest(const std::function<void()>& body) { body(); }

private:
    void TestBody() override {}
};

struct CIdleTimer : CComImplements<IZKTimerCallback>
{
    STDMETHODIMP OnTimer(UINT) override { return S_OK; }
};
} // namespace

TEST(LeakCheck, NamesAnObjectThatIsLeft)
{
    CComPtr<IZKData> spLeaked;
    EXPECT_NONFATAL_FAILURE(CWholeTest([&] { spLeaked = Util::Data::CreateZKData(); }), "CDataTree x 1");
}

TEST(LeakCheck, FindsAnIntervalButLetsATimeoutRunOut)
{
    CWholeTest([] { ZKTimer::SetTimeout(60'000, MakeObject<CIdleTimer>(), 0); });
    EXPECT_NONFATAL_FAILURE(CWholeTest([] { ZKTimer::SetInterval(60'000, MakeObject<CIdleTimer>(), 0); }), "Timers");
}

TEST(LeakCheck, FindsAGdiObjectThatIsLeft)
{
    UniqueHandle<HBRUSH, DeleteObject> leaked;
    EXPECT_NONFATAL_FAILURE(CWholeTest([&] { leaked.reset(CreateSolidBrush(0)); }), "brush x 1");
}
