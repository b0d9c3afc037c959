#include "DataValue.h"
#include "common/HostObject.h"

#include <algorithm>
#include <ranges>

namespace
{
bool Unshare(DataValue& value, int nDepth);

bool UnshareAll(auto&& values, int nDepth)
{
    return nDepth < kMaxDataDepth &&
           std::ranges::all_of(values, [nDepth](DataValue& value) { return Unshare(value, nDepth + 1); });
}

// Replaces a tree or an array by a deep copy of it.
bool Unshare(DataValue& value, int nDepth)
{
    if (const CComPtr<IDataTree> spTree = ObjectOf<IDataTree>(&value))
    {
        const CComPtr<IDataTree> spCopy = CreateDataTree();
        value = CComPtr<IUnknown>(spCopy);
        spCopy->Values() = spTree->Values();
        return UnshareAll(std::views::values(spCopy->Values()), nDepth);
    }
    if (const CComPtr<IDataArray> spArray = ObjectOf<IDataArray>(&value))
    {
        const CComPtr<IDataArray> spCopy = CreateDataArray();
        value = CComPtr<IUnknown>(spCopy);
        spCopy->Values() = spArray->Values();
        return UnshareAll(spCopy->Values(), nDepth);
    }
    return true;
}

HRESULT SetValue(IZKData* pTarget, LPCWSTR pszKey, const DataValue& value)
{
    if (const auto* pnNumber = std::get_if<LONGLONG>(&value))
        return pTarget->SetInt64(pszKey, *pnNumber);
    if (const auto* pText = std::get_if<std::wstring>(&value))
        return pTarget->SetStr(pszKey, pText->c_str());
    if (const auto* pBuffer = std::get_if<CZKBuffer>(&value))
        return pTarget->SetBuffer(pszKey, *pBuffer);
    return pTarget->SetInterface(pszKey, std::get<CComPtr<IUnknown>>(value));
}

// The map behind IZKData.
class CDataTree : public CComImplements<IDataTree>
{
public:
    using Interfaces = InterfaceMap<IZKData, IDataTree>;

    TreeValues& Values() override { return m_mapValues; }

    STDMETHODIMP GetInt64(LPCWSTR pszKey, LONGLONG* pnValue) override
    {
        return ReadValue<LONGLONG>(Find(pszKey), pnValue);
    }

    STDMETHODIMP GetStr(LPCWSTR pszKey, BSTR* pbsValue) override
    {
        return ReadValue<std::wstring>(Find(pszKey), pbsValue);
    }

    STDMETHODIMP GetBuffer(LPCWSTR pszKey, CZKBuffer* pbufValue) override
    {
        return ReadValue<CZKBuffer>(Find(pszKey), pbufValue);
    }

    STDMETHODIMP GetInterface(LPCWSTR pszKey, REFIID riid, void** ppValue) override
    {
        return ReadObject(Find(pszKey), riid, ppValue);
    }

    STDMETHODIMP GetData(LPCWSTR pszKey, IZKData** ppValue) override
    {
        const DataValue* pValue = Find(pszKey);
        if (const CComPtr<IZKArray> spArray = ObjectOf<IZKArray>(pValue))
            return spArray->GetData(0, ppValue);
        return ReadObject(pValue, IID_IZKData, reinterpret_cast<void**>(ppValue));
    }

    STDMETHODIMP SetInt64(LPCWSTR pszKey, LONGLONG nValue) override { return Set(pszKey, nValue); }
    STDMETHODIMP SetBuffer(LPCWSTR pszKey, const CZKBuffer& bufValue) override { return Set(pszKey, bufValue); }

    STDMETHODIMP SetStr(LPCWSTR pszKey, LPCWSTR pszValue) override
    {
        return Set(pszKey, std::wstring(pszValue ? pszValue : L""));
    }

    STDMETHODIMP SetInterface(LPCWSTR pszKey, IUnknown* pValue) override
    {
        if (!pszKey)
            return E_INVALIDARG;
        if (pValue)
            return Set(pszKey, CComPtr(pValue));

        m_mapValues.extract(pszKey);
        return S_OK;
    }

    STDMETHODIMP AddChildData(LPCWSTR pszKey, IZKData** ppChild) override
    {
        if (!ppChild)
            return E_POINTER;
        if (!Find(pszKey))
            RETURN_IF_FAILED(SetArray(pszKey, CreateDataArray()));

        CComPtr<IZKArray> spArray;
        RETURN_IF_FAILED(GetArray(pszKey, &spArray));
        const CComPtr<IZKData> spChild = CreateDataTree();
        RETURN_IF_FAILED(spArray->AddData(spChild));
        return spChild.CopyTo(ppChild);
    }

    STDMETHODIMP CopyTo(IZKData* pTarget) override
    {
        if (!pTarget)
            return E_POINTER;

        TreeValues mapCopy = m_mapValues;
        if (!UnshareAll(std::views::values(mapCopy), 0))
            return E_FAIL;

        for (const auto& [key, value] : mapCopy)
            RETURN_IF_FAILED(SetValue(pTarget, key.c_str(), value));
        return S_OK;
    }

private:
    const DataValue* Find(LPCWSTR pszKey) const
    {
        const auto it = pszKey ? m_mapValues.find(std::wstring_view(pszKey)) : m_mapValues.end();
        return it != m_mapValues.end() ? &it->second : nullptr;
    }

    // The old value goes last: an object's release may come back to this tree.
    HRESULT Set(LPCWSTR pszKey, DataValue value)
    {
        if (!pszKey)
            return E_INVALIDARG;

        m_mapValues[pszKey].swap(value);
        return S_OK;
    }

    TreeValues m_mapValues;
};
} // namespace

CComPtr<IDataTree> CreateDataTree()
{
    return MakeObject<CDataTree>();
}

CComPtr<IZKData> Util::Data::CreateZKData()
{
    return CreateDataTree();
}

BOOL Util::Data::GetZKDataStr(IZKData* pData, LPCWSTR pszKey, CZKStringW& strValue)
{
    CZKBSTR bsValue;
    if (!pData || FAILED(pData->GetStr(pszKey, &bsValue)))
        return FALSE;

    strValue = std::move(bsValue);
    return TRUE;
}
