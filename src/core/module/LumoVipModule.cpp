/*
 * Serves class factories from the object map, and writes or removes the registry entries of the
 * same classes. Process attach stores the module handle, which registration needs to find its
 * scripts and its own path. Registering runs the application script, the class scripts and then
 * the type library; unregistering starts with the classes and ends with the application script.
 * Either run stops at the first failure and leaves the completed steps in place.
 */
#include "LumoVipModule.h"

#include "ClassIds.h"
#include "Resource.h"

#include <basekit/Convert.h>

namespace
{
// COM allows a ProgID at most 39 characters, and the version suffix counts towards them.
constexpr size_t kMaxProgIdLength = 39;
constexpr std::wstring_view kProgIdVersion = L".1";
// The longest extended path in Windows, in characters, so that a path beyond MAX_PATH isn't cut.
constexpr DWORD kMaxLongPath = 32767;

// Registration must not depend on the language of whoever runs it.
class CSystemLocaleScope
{
public:
    CSystemLocaleScope() { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
    CSystemLocaleScope(const CSystemLocaleScope&) = delete;
    CSystemLocaleScope& operator=(const CSystemLocaleScope&) = delete;
    ~CSystemLocaleScope() { SetThreadLocale(m_saved); }

private:
    // Member initialisers run before the constructor's body, so this captures the locale before it
    // is replaced. The destructor restores it on early returns too.
    LCID m_saved = GetThreadLocale();
};

CZKStringW GetVersionIndependentProgId(const CZKStringW& strName)
{
    // The cut at 39 - 2 = 37 leaves room for ".1". A name of 18 letters just fits, as 18 + 1 + 18
    // = 37; a longer one loses the end of its second half.
    return (strName + L"." + strName).View().substr(0, kMaxProgIdLength - kProgIdVersion.size());
}
} // namespace

BOOL CLumoVipModule::DllMain(HINSTANCE hInstance, DWORD dwReason)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        m_hInstance = hInstance;
    return TRUE;
}

HRESULT CLumoVipModule::DllCanUnloadNow()
{
    // S_FALSE tells COM to keep the DLL loaded while the lock count isn't zero.
    return CModuleLock::GetCount() == 0 ? S_OK : S_FALSE;
}

HRESULT CLumoVipModule::DllGetClassObject(REFCLSID classId, REFIID riid, void** ppFactory)
{
    if (!ppFactory)
        return E_POINTER;

    *ppFactory = nullptr;
    for (ObjectMapEntry& entry : GetObjectMap())
    {
        // The factory is part of the map entry, so nothing is allocated here. An interface that it
        // lacks gives the factory's own error, not the one for an unknown class.
        if (entry.classId == classId)
            return entry.factory.QueryInterface(riid, ppFactory);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CLumoVipModule::DllRegisterServer() const
{
    const CSystemLocaleScope locale;
    RETURN_IF_FAILED(RunScript(IDR_APPID_SCRIPT, {}, TRUE));
    for (const ObjectMapEntry& entry : GetObjectMap())
        RETURN_IF_FAILED(UpdateRegistry(entry, TRUE));
    return UpdateTypeLibrary(TRUE);
}

HRESULT CLumoVipModule::DllUnregisterServer() const
{
    const CSystemLocaleScope locale;
    for (const ObjectMapEntry& entry : GetObjectMap())
        RETURN_IF_FAILED(UpdateRegistry(entry, FALSE));
    RETURN_IF_FAILED(UpdateTypeLibrary(FALSE));
    return RunScript(IDR_APPID_SCRIPT, {}, FALSE);
}

HRESULT CLumoVipModule::UpdateRegistry(const ObjectMapEntry& entry, BOOL bRegister) const
{
    const CZKStringW strName = entry.pszName;
    const CZKStringW strProgId = GetVersionIndependentProgId(strName);

    // For an entry named Foo the script gets "Foo Object", the ProgID "Foo.Foo.1" and the
    // version-independent "Foo.Foo".
    CRegistryScript script;
    script.AddReplacement(L"FriendlyName", (strName + L" Object").View());
    script.AddReplacement(L"ClassID", Util::Com::GuidToString(entry.classId, TRUE).View());
    script.AddReplacement(L"ProgID", (strProgId + kProgIdVersion).View());
    script.AddReplacement(L"VersionIndependentProgID", strProgId.View());
    script.AddReplacement(L"ThreadingModel", entry.bFreeThreaded ? L"free" : L"apartment");
    return RunScript(IDR_CLASS_SCRIPT, std::move(script), bRegister);
}

HRESULT CLumoVipModule::RunScript(UINT uResource, CRegistryScript script, BOOL bRegister) const
{
    // The handle keeps the search inside this module; null would search the executable of the
    // process.
    const HRSRC hResource = FindResourceW(m_hInstance, MAKEINTRESOURCEW(uResource), L"REGISTRY");
    if (!hResource)
        return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);

    // Resource text needn't end in a zero, so its size bounds the view. The memory belongs to the
    // loaded module and isn't freed here.
    const std::string_view text(static_cast<const char*>(LockResource(LoadResource(m_hInstance, hResource))),
                                SizeofResource(m_hInstance, hResource));
    const CZKStringW strPath = GetModulePath();
    const CZKStringW strLibId = Util::Com::GuidToString(g_moduleLibId, TRUE);

    script.AddReplacement(L"Module", strPath.View());
    script.AddReplacement(L"Module_Raw", strPath.View());
    script.AddReplacement(L"MODULETYPE", L"InprocServer32");
    script.AddReplacement(L"MODULEGUID", strLibId.View());
    script.AddReplacement(L"APPID", strLibId.View());
    return script.Run(Util::Convert::Utf8ToWS(text).View(), bRegister);
}

HRESULT CLumoVipModule::UpdateTypeLibrary(BOOL bRegister) const
{
    CComPtr<ITypeLib> spLibrary;
    if (bRegister)
        return LoadTypeLibEx(GetModulePath(), REGKIND_REGISTER, &spLibrary);

    // Unregistering what isn't registered is no failure.
    CZKBSTR bsPath;
    if (FAILED(QueryPathOfRegTypeLib(g_moduleLibId, 1, 0, LOCALE_NEUTRAL, &bsPath)))
        return S_OK;
    // The platform has to match the registered one: pointers of 8 bytes select the 64-bit entry.
    return UnRegisterTypeLib(g_moduleLibId, 1, 0, LOCALE_NEUTRAL, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
}

CZKStringW CLumoVipModule::GetModulePath() const
{
    std::wstring path(kMaxLongPath, L'\0');
    // The call returns the length without the terminator, so the resize drops the padding. On
    // failure it returns 0, which gives an empty path.
    path.resize(GetModuleFileNameW(m_hInstance, path.data(), kMaxLongPath));
    return path;
}
