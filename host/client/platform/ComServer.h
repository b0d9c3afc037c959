#pragma once

#include <basekit/Text.h>
#include <com/ComPtr.h>
#include <com/Handle.h>

#include <bit>

// An in-process COM server, reached through its exports and not through the registry.
class CComServer
{
public:
    explicit CComServer(LPCWSTR pszPath);
    CComServer(const CComServer&) = delete;
    CComServer& operator=(const CComServer&) = delete;

    // A module whose objects are still alive stays loaded, and that is logged.
    ~CComServer();

    bool IsLoaded() const { return m_pfnGetClassObject && m_pfnCanUnloadNow; }
    bool CanUnloadNow() const { return m_pfnCanUnloadNow() == S_OK; }

    HRESULT GetClassObject(REFCLSID classId, IClassFactory** ppFactory) const;
    HRESULT CreateInstance(REFCLSID classId, REFIID riid, void** ppObject) const;

    template <class Function>
    Function GetExport(LPCSTR pszName) const
    {
        return m_module ? std::bit_cast<Function>(GetProcAddress(m_module.get(), pszName)) : nullptr;
    }

private:
    UniqueHandle<HMODULE, FreeLibrary> m_module;
    const LPFNGETCLASSOBJECT m_pfnGetClassObject = GetExport<LPFNGETCLASSOBJECT>("DllGetClassObject");
    const LPFNCANUNLOADNOW m_pfnCanUnloadNow = GetExport<LPFNCANUNLOADNOW>("DllCanUnloadNow");
};
