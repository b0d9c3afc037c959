#pragma once

#include <com/Object.h>

#include <ocidl.h>

// The module that uses these classes defines the id of its type library, version 1.0.
extern const GUID g_moduleLibId;

// Goes through the registry, so it fails unless the module is registered.
inline HRESULT LoadModuleTypeInfo(REFGUID guid, ITypeInfo** ppInfo)
{
    if (!ppInfo)
        return E_POINTER;

    *ppInfo = nullptr;
    CComPtr<ITypeLib> spLibrary;
    RETURN_IF_FAILED(LoadRegTypeLib(g_moduleLibId, 1, 0, LOCALE_NEUTRAL, &spLibrary));
    return spLibrary->GetTypeInfoOfGuid(guid, ppInfo);
}

// The IDispatch half of the dual interface I, driven by I's type information.
template <class I>
class IDispatchImpl : public I
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* pnCount) override
    {
        if (!pnCount)
            return E_POINTER;

        *pnCount = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT nIndex, LCID, ITypeInfo** ppInfo) override
    {
        return nIndex == 0 ? LoadModuleTypeInfo(__uuidof(I), ppInfo) : DISP_E_BADINDEX;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* ppszNames, UINT nNames, LCID, DISPID* pIds) override
    {
        CComPtr<ITypeInfo> spInfo;
        RETURN_IF_FAILED(LoadModuleTypeInfo(__uuidof(I), &spInfo));
        return spInfo->GetIDsOfNames(ppszNames, nNames, pIds);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                        EXCEPINFO* pException, UINT* pnBadArgument) override
    {
        CComPtr<ITypeInfo> spInfo;
        RETURN_IF_FAILED(LoadModuleTypeInfo(__uuidof(I), &spInfo));
        return spInfo->Invoke(static_cast<I*>(this), id, wFlags, pParams, pResult, pException, pnBadArgument);
    }
};

// The root of a class of the object map. Its threading model is also the one it is registered with.
template <const CLSID& ClassId, class Model = CComSingleThreadModel>
class CComCoClass : public CComObjectRootEx<Model>, public IProvideClassInfo
{
public:
    static constexpr const CLSID& kClassId = ClassId;

    STDMETHODIMP GetClassInfo(ITypeInfo** ppInfo) override { return LoadModuleTypeInfo(ClassId, ppInfo); }
};
