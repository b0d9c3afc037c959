#pragma once

#include "UserConfigStore.h"

// A view of one tree of the user's configuration, which tells the store of every change.
class CConfigNode : public CComImplements<IConfigNode>
{
public:
    using Interfaces = InterfaceMap<IConfigNode, IZKData>;

    CConfigNode(CUserConfigStore* pStore, IZKData* pValues) : m_spStore(pStore), m_spValues(pValues) {}

    // IZKData. A node holds numbers, texts and bytes; an object in it could change without the store's knowledge.
    STDMETHODIMP GetInt64(LPCWSTR pszKey, LONGLONG* pnValue) override;
    STDMETHODIMP SetInt64(LPCWSTR pszKey, LONGLONG nValue) override;
    STDMETHODIMP GetStr(LPCWSTR pszKey, BSTR* pbsValue) override;
    STDMETHODIMP SetStr(LPCWSTR pszKey, LPCWSTR pszValue) override;
    STDMETHODIMP GetBuffer(LPCWSTR pszKey, CZKBuffer* pbufValue) override;
    STDMETHODIMP SetBuffer(LPCWSTR pszKey, const CZKBuffer& bufValue) override;
    STDMETHODIMP GetInterface(LPCWSTR, REFIID, void**) override { return E_NOTIMPL; }
    STDMETHODIMP SetInterface(LPCWSTR, IUnknown*) override { return E_NOTIMPL; }
    STDMETHODIMP GetData(LPCWSTR, IZKData**) override { return E_NOTIMPL; }
    STDMETHODIMP AddChildData(LPCWSTR, IZKData**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IZKData* pTarget) override { return m_spValues->CopyTo(pTarget); }

    // IConfigNode. Creating a child that exists gives that one.
    STDMETHODIMP GetChildNode(LPCWSTR pszName, IConfigNode** ppNode) override;
    STDMETHODIMP CreateChildNode(LPCWSTR pszName, IConfigNode** ppNode) override;

private:
    HRESULT AfterWrite(HRESULT hr);

    const CComPtr<CUserConfigStore> m_spStore;
    const CComPtr<IZKData> m_spValues;
};
