#pragma once

#include <com/Object.h>

using ClassCreator = HRESULT (*)(IUnknown* pOuter, REFIID riid, void** ppObject);

// With an outer unknown the object is aggregated.
template <class T>
HRESULT CreateClassInstance(IUnknown* pOuter, REFIID riid, void** ppObject)
try
{
    if (!ppObject)
        return E_POINTER;

    *ppObject = nullptr;
    if (pOuter && riid != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;

    const auto query = [&](const auto& spObject) {
        return spObject ? spObject->QueryInterface(riid, ppObject) : E_FAIL;
    };
    return pOuter ? query(CComAggObject<T>::Create(pOuter)) : query(CComObject<T>::Create());
}
catch (const std::bad_alloc&)
{
    return E_OUTOFMEMORY;
}

// Lives as long as the module, which a reference on it therefore locks.
class CComClassFactory final : public IClassFactory
{
public:
    constexpr explicit CComClassFactory(ClassCreator pfnCreate) : m_pfnCreate(pfnCreate) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppObject) override
    {
        return InterfaceMap<IClassFactory>::Query(this, riid, ppObject);
    }

    STDMETHODIMP_(ULONG) AddRef() override { return CModuleLock::Lock(); }
    STDMETHODIMP_(ULONG) Release() override { return CModuleLock::Unlock(); }

    STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID riid, void** ppObject) override
    {
        return m_pfnCreate(pOuter, riid, ppObject);
    }

    STDMETHODIMP LockServer(BOOL bLock) override
    {
        bLock ? CModuleLock::Lock() : CModuleLock::Unlock();
        return S_OK;
    }

private:
    ClassCreator m_pfnCreate;
};

// One class of a module's object map.
struct ObjectMapEntry
{
    const CLSID& classId;
    LPCWSTR pszName;
    bool bFreeThreaded;
    CComClassFactory factory;
};

#define OBJECT_ENTRY(T)                                                                                                \
    ObjectMapEntry                                                                                                     \
    {                                                                                                                  \
        T::kClassId, L"" #T, std::is_same_v<T::ThreadModel, CComMultiThreadModel>,                                     \
            CComClassFactory(CreateClassInstance<T>)                                                                   \
    }
