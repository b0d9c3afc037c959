#include "ComServer.h"

#include "basekit/HostLog.h"

CComServer::CComServer(LPCWSTR pszPath) : m_module(LoadLibraryW(pszPath)) {}

CComServer::~CComServer()
{
    if (!IsLoaded() || CanUnloadNow())
        return;

    HostLog::Write(kLogLevelError, L"Client", L"The plug-in has live objects and stays loaded");
    static_cast<void>(m_module.release());
}

HRESULT CComServer::GetClassObject(REFCLSID classId, IClassFactory** ppFactory) const
{
    return m_pfnGetClassObject(classId, IID_PPV_ARGS(ppFactory));
}

HRESULT CComServer::CreateInstance(REFCLSID classId, REFIID riid, void** ppObject) const
{
    CComPtr<IClassFactory> spFactory;
    RETURN_IF_FAILED(GetClassObject(classId, &spFactory));
    return spFactory->CreateInstance(nullptr, riid, ppObject);
}
