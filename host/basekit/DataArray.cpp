#include "DataValue.h"
#include "common/Answer.h"
#include "common/HostObject.h"

namespace
{
// The list behind IZKArray.
class CDataArray : public CComImplements<IDataArray>
{
public:
    using Interfaces = InterfaceMap<IZKArray, IDataArray>;

    ArrayValues& Values() override { return m_vecValues; }

    STDMETHODIMP GetCount(DWORD* pdwCount) override { return Answer(pdwCount, static_cast<DWORD>(m_vecValues.size())); }

    STDMETHODIMP GetDWord(DWORD dwIndex, DWORD* pdwValue) override
    {
        return ReadValue<LONGLONG>(Find(dwIndex), pdwValue);
    }

    STDMETHODIMP GetStr(DWORD dwIndex, BSTR* pbsValue) override
    {
        return ReadValue<std::wstring>(Find(dwIndex), pbsValue);
    }

    STDMETHODIMP GetData(DWORD dwIndex, IZKData** ppValue) override
    {
        return GetInterface(dwIndex, IID_IZKData, reinterpret_cast<void**>(ppValue));
    }

    STDMETHODIMP GetInterface(DWORD dwIndex, REFIID riid, void** ppValue) override
    {
        return ReadObject(Find(dwIndex), riid, ppValue);
    }

    STDMETHODIMP AddDWord(DWORD dwValue) override { return Add(LONGLONG{dwValue}); }
    STDMETHODIMP AddStr(LPCWSTR pszValue) override { return Add(std::wstring(pszValue ? pszValue : L"")); }
    STDMETHODIMP AddData(IZKData* pValue) override { return AddInterface(pValue); }
    STDMETHODIMP AddInterface(IUnknown* pValue) override { return pValue ? Add(CComPtr(pValue)) : E_INVALIDARG; }

private:
    const DataValue* Find(DWORD dwIndex) const
    {
        return dwIndex < m_vecValues.size() ? &m_vecValues[dwIndex] : nullptr;
    }

    template <class T>
    HRESULT Add(T value)
    {
        m_vecValues.emplace_back(std::move(value));
        return S_OK;
    }

    ArrayValues m_vecValues;
};
} // namespace

CComPtr<IDataArray> CreateDataArray()
{
    return MakeObject<CDataArray>();
}

CComPtr<IZKArray> Util::Data::CreateZKArray()
{
    return CreateDataArray();
}
