/*
 * Declares the COM server, whose only state is the module handle, so process attach has to come
 * before registration.
 */
#pragma once

#include "ObjectMap.h"

#include <basekit/Text.h>
#include <com/RegistryScript.h>

// The COM server: it hands out the class factories and registers the classes.
class CLumoVipModule
{
public:
    BOOL DllMain(HINSTANCE hInstance, DWORD dwReason);
    HRESULT DllRegisterServer() const;
    HRESULT DllUnregisterServer() const;

    static HRESULT DllCanUnloadNow();
    static HRESULT DllGetClassObject(REFCLSID classId, REFIID riid, void** ppFactory);

private:
    HRESULT UpdateRegistry(const ObjectMapEntry& entry, BOOL bRegister) const;
    // The script is taken by value because the replacements shared by all scripts are added to the
    // caller's own.
    HRESULT RunScript(UINT uResource, CRegistryScript script, BOOL bRegister) const;
    HRESULT UpdateTypeLibrary(BOOL bRegister) const;
    CZKStringW GetModulePath() const;

    HINSTANCE m_hInstance = nullptr;
};
