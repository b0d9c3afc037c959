#include "Lifetime.h"

#include "Classes.h"
#include "Frame.h"
#include "LayoutFiles.h"
#include "Layouts.h"
#include "Styles.h"
#include "basekit/Runtime.h"
#include "common/Module.h"
#include "pixmill/Painting.h"

void HV::Startup(const wchar_t* pszServer)
{
    const CZKStringW strFolder = PathBesideThisModule(L"platform\\");
    Runtime::DefineAlias(L"platformxtml:", strFolder + L"xtml");
    Runtime::DefineAlias(L"sysres:", strFolder + L"sysres");
    Runtime::DefineAlias(L"platformres:", strFolder + L"platformres");
    Runtime::LoadStringBundle(kPlatformId, strFolder + L"strings", pszServer);
    LayoutFiles::Load(L"platformxtml:Styles.xml", kPlatformId);
}

void HV::Shutdown()
{
    // Closing one frame may close others, or open one.
    for (auto vecFrames = CFrame::OpenFrames(); !vecFrames.empty(); vecFrames = CFrame::OpenFrames())
        vecFrames.back()->OnDestroy();

    ForgetClasses();
    LayoutFiles::Forget();
    Styles::Forget();
    Pixmill::EmptyCaches();
}
