#include "UiTest.h"

#include "hv/Lifetime.h"

UiTest::UiTest(LPCWSTR pszServer)
{
    HV::Startup(pszServer);

    // A window must not open under the cursor where an earlier test left it.
    Ui::Unhover();
}

UiTest::~UiTest()
{
    HV::Shutdown();
}
