#include "ConfigNode.h"

#include <basekit/DataReaders.h>

namespace
{
HRESULT AfterRead(HRESULT hr)
{
    return hr == E_FAIL ? S_FALSE : hr;
}
} // namespace

STDMETHODIMP CConfigNode::GetInt64(LPCWSTR pszKey, LONGLONG* pnValue)
{
    return AfterRead(m_spValues->GetInt64(pszKey, pnValue));
}

STDMETHODIMP CConfigNode::SetInt64(LPCWSTR pszKey, LONGLONG nValue)
{
    return AfterWrite(m_spValues->SetInt64(pszKey, nValue));
}

STDMETHODIMP CConfigNode::GetStr(LPCWSTR pszKey, BSTR* pbsValue)
{
    return AfterRead(m_spValues->GetStr(pszKey, pbsValue));
}

STDMETHODIMP CConfigNode::SetStr(LPCWSTR pszKey, LPCWSTR pszValue)
{
    return AfterWrite(m_spValues->SetStr(pszKey, pszValue));
}

STDMETHODIMP CConfigNode::GetBuffer(LPCWSTR pszKey, CZKBuffer* pbufValue)
{
    return AfterRead(m_spValues->GetBuffer(pszKey, pbufValue));
}

STDMETHODIMP CConfigNode::SetBuffer(LPCWSTR pszKey, const CZKBuffer& bufValue)
{
    return AfterWrite(m_spValues->SetBuffer(pszKey, bufValue));
}

STDMETHODIMP CConfigNode::GetChildNode(LPCWSTR pszName, IConfigNode** ppNode)
{
    const CComPtr<IZKData> spChild = ReadData(m_spValues, pszName);
    if (!spChild)
        return E_FAIL;
    return CComPtr<IConfigNode>(MakeObject<CConfigNode>(m_spStore, spChild)).CopyTo(ppNode);
}

STDMETHODIMP CConfigNode::CreateChildNode(LPCWSTR pszName, IConfigNode** ppNode)
{
    if (!ReadData(m_spValues, pszName))
        RETURN_IF_FAILED(AfterWrite(m_spValues->SetData(pszName, Util::Data::CreateZKData())));
    return GetChildNode(pszName, ppNode);
}

HRESULT CConfigNode::AfterWrite(HRESULT hr)
{
    if (SUCCEEDED(hr))
        m_spStore->OnChanged();
    return hr;
}
