#pragma once

#include <com/Guid.h>

#include <concepts>
#include <utility>

#define RETURN_IF_FAILED(call)                                                                                         \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT hrCall = (call); FAILED(hrCall))                                                             \
            return hrCall;                                                                                             \
    } while (false)

// Owns one reference on a COM object.
template <class T>
class CComPtr
{
public:
    CComPtr() = default;

    CComPtr(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }

    template <std::derived_from<T> Derived>
    CComPtr(const CComPtr<Derived>& other) : CComPtr(other.Get())
    {
    }

    CComPtr(const CComPtr& other) : CComPtr(other.m_p) {}
    CComPtr(CComPtr&& other) noexcept : m_p(other.Detach()) {}
    ~CComPtr() { Release(); }

    CComPtr& operator=(CComPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    T* Get() const { return m_p; }
    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }

    // For an out parameter. What was held is released first.
    T** operator&()
    {
        Release();
        return &m_p;
    }

    void Release()
    {
        if (T* p = Detach())
            p->Release();
    }

    T* Detach() { return std::exchange(m_p, nullptr); }

    // Hands the object, or null, to a caller with a reference of the caller's own.
    template <class Base>
    HRESULT CopyTo(Base** ppOut) const
    {
        if (!ppOut)
            return E_POINTER;

        *ppOut = CComPtr(*this).Detach();
        return S_OK;
    }

private:
    T* m_p = nullptr;
};

// Asks an object for the interface T. It stays empty when there is no object or no such interface.
template <class T>
class CComQIPtr : public CComPtr<T>
{
public:
    explicit CComQIPtr(IUnknown* pObject)
    {
        if (pObject)
            pObject->QueryInterface(IID_PPV_ARGS(&*this));
    }
};
