#pragma once

#include <com/ComPtr.h>

#include <atomic>
#include <new>

// A COM class derives from CComObjectRootEx and its interfaces and lists what it answers:
//
//     using Interfaces = InterfaceMap<IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;
//
// It stays abstract. CComObject, CComObjectNoLock or CComAggObject supplies IUnknown.

struct CComSingleThreadModel
{
    using RefCount = LONG;
};

struct CComMultiThreadModel
{
    using RefCount = std::atomic<LONG>;
};

template <class Model>
class CComObjectRootEx
{
public:
    using ThreadModel = Model;

    CComObjectRootEx() = default;
    CComObjectRootEx(const CComObjectRootEx&) = delete;
    CComObjectRootEx& operator=(const CComObjectRootEx&) = delete;

    // The first and the last moment at which the object may hand itself out.
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

protected:
    typename Model::RefCount m_nRefs{0};
};

// An entry of an interface map for an interface that the class inherits twice: the one inside Path is meant.
template <class I, class Path>
struct Via
{
    using Interface = I;

    static I* Cast(Path* pObject) { return pObject; }
};

// The first entry is the object's identity.
template <class First, class... Rest>
class InterfaceMap
{
public:
    template <class T>
    static HRESULT Query(T* pObject, REFIID riid, void** ppObject)
    {
        if (!ppObject)
            return E_POINTER;

        IUnknown* pFound = riid == IID_IUnknown ? Entry<First>::Cast(pObject) : Find<First, Rest...>(pObject, riid);
        *ppObject = CComPtr<IUnknown>(pFound).Detach();
        return pFound ? S_OK : E_NOINTERFACE;
    }

private:
    template <class I>
    using Entry = std::conditional_t<std::is_base_of_v<IUnknown, I>, Via<I, I>, I>;

    template <class... Entries, class T>
    static IUnknown* Find(T* pObject, REFIID riid)
    {
        IUnknown* pFound = nullptr;
        ((riid == __uuidof(typename Entry<Entries>::Interface) && (pFound = Entry<Entries>::Cast(pObject))) || ...);
        return pFound;
    }
};

// While one of these lives, the module that made it can't be unloaded.
class CModuleLock
{
public:
    CModuleLock() { Lock(); }
    CModuleLock(const CModuleLock&) = delete;
    CModuleLock& operator=(const CModuleLock&) = delete;
    ~CModuleLock() { Unlock(); }

    static LONG Lock() { return ++s_nCount; }
    static LONG Unlock() { return --s_nCount; }
    static LONG GetCount() { return s_nCount; }

private:
    static inline std::atomic<LONG> s_nCount{0};
};

// Completes the class T with IUnknown. A `Guard` is built before the object and outlives it.
template <class T, class Guard>
class CComObjectOnHeap final : private Guard, public T
{
public:
    template <class... Args>
    explicit CComObjectOnHeap(Args&&... args) : T(std::forward<Args>(args)...)
    {
    }

    // Empty when FinalConstruct fails.
    template <class... Args>
    static CComPtr<CComObjectOnHeap> Create(Args&&... args)
    {
        CComPtr<CComObjectOnHeap> spObject = new CComObjectOnHeap(std::forward<Args>(args)...);
        if (FAILED(spObject->FinalConstruct()))
            spObject.Release();
        return spObject;
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppObject) override
    {
        return T::Interfaces::Query(static_cast<T*>(this), riid, ppObject);
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++this->m_nRefs; }

    // Not inlined: GCC would take a later use of the object through another reference for a use after free.
    [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() override
    {
        const LONG nRefs = --this->m_nRefs;
        if (nRefs == 0)
        {
            this->m_nRefs = 1; // a reference taken and dropped during the clean-up must not start it again
            this->FinalRelease();
            delete this;
        }
        return nRefs;
    }
};

struct CNoModuleLock
{
};

template <class T>
using CComObject = CComObjectOnHeap<T, CModuleLock>;

template <class T>
using CComObjectNoLock = CComObjectOnHeap<T, CNoModuleLock>;

// The inner half of an aggregate: this is the IUnknown that the outer object holds, while T's own interfaces
// delegate theirs to the outer object.
template <class T>
class CComAggregate : public CComObjectRootEx<typename T::ThreadModel>, public IUnknown
{
public:
    explicit CComAggregate(IUnknown* pOuter) : m_contained(pOuter) {}

    HRESULT FinalConstruct() { return m_contained.FinalConstruct(); }
    void FinalRelease() { m_contained.FinalRelease(); }

    struct Interfaces
    {
        static HRESULT Query(CComAggregate* pThis, REFIID riid, void** ppObject)
        {
            if (riid == IID_IUnknown)
                return InterfaceMap<IUnknown>::Query(pThis, riid, ppObject);
            return T::Interfaces::Query(static_cast<T*>(&pThis->m_contained), riid, ppObject);
        }
    };

private:
    class CContained final : public T
    {
    public:
        explicit CContained(IUnknown* pOuter) : m_pOuter(pOuter) {}

        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override { return m_pOuter->QueryInterface(riid, ppv); }
        STDMETHODIMP_(ULONG) AddRef() override { return m_pOuter->AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return m_pOuter->Release(); }

    private:
        IUnknown* m_pOuter;
    };

    CContained m_contained;
};

template <class T>
using CComAggObject = CComObject<CComAggregate<T>>;

// The base of a class that answers exactly the interfaces it derives from.
template <class... I>
class CComImplements : public CComObjectRootEx<CComMultiThreadModel>, public I...
{
public:
    using Interfaces = InterfaceMap<I...>;
};
