/*
 * Forwards the entry points that the loader and COM call to the module class. Registration goes
 * through g_module because it needs the handle that DllMain stored there; the other two are
 * static.
 */
#include "LumoVipModule.h"

namespace
{
CLumoVipModule g_module;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, void*)
{
    return g_module.DllMain(hInstance, dwReason);
}

STDAPI DllCanUnloadNow()
{
    return CLumoVipModule::DllCanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID riid, void** ppFactory)
{
    return CLumoVipModule::DllGetClassObject(classId, riid, ppFactory);
}

STDAPI DllRegisterServer()
{
    return g_module.DllRegisterServer();
}

STDAPI DllUnregisterServer()
{
    return g_module.DllUnregisterServer();
}
