#include "MsgElems.h"
#include "basekit/Store.h"
#include "common/Answer.h"
#include "common/HostObject.h"

#include <basekit/DataReaders.h>

namespace
{
constexpr LPCWSTR kKeyElems = L"arElems";
constexpr LPCWSTR kKeyProperties = L"pProperties";
constexpr LPCWSTR kKeyTime = L"n64Time";

// A chat message. Its time is not one of its properties, so it outlasts Clear and SetProperties.
class CMsgPack : public CComImplements<IZKMsgPack, IMsgFields>
{
public:
    HRESULT FinalConstruct() { return Clear(); }

    STDMETHODIMP_(IZKData*) GetFields() override { return m_spFields; }

    STDMETHODIMP GetElemCount(DWORD* pdwCount) override
    {
        return Answer(pdwCount, static_cast<DWORD>(m_vecElems.size()));
    }

    STDMETHODIMP GetElemType(DWORD dwIndex, BYTE* pcType) override
    {
        return dwIndex < m_vecElems.size() ? m_vecElems[dwIndex]->GetType(pcType) : E_INVALIDARG;
    }

    STDMETHODIMP GetElem(DWORD dwIndex, REFIID riid, void** ppElem) override
    {
        return dwIndex < m_vecElems.size() ? m_vecElems[dwIndex]->QueryInterface(riid, ppElem) : E_INVALIDARG;
    }

    STDMETHODIMP CreateElement(BYTE cType, REFIID riid, void** ppElem) override
    {
        const CComPtr<IZKData> spFields = Util::Data::CreateZKData();
        spFields->SetByte(kKeyElemType, cType);
        const CComPtr<IZKMsgElem> spElem = CreateMsgElem(spFields);
        RETURN_IF_FAILED(spElem->QueryInterface(riid, ppElem));
        return AppendElem(spElem);
    }

    STDMETHODIMP AppendElem(IZKMsgElem* pElem) override
    {
        if (!FieldsOf(pElem))
            return E_INVALIDARG;

        m_vecElems.emplace_back(pElem);
        return S_OK;
    }

    STDMETHODIMP RemoveElem(DWORD dwIndex) override
    {
        if (dwIndex >= m_vecElems.size())
            return E_INVALIDARG;

        m_vecElems.erase(m_vecElems.begin() + dwIndex);
        return S_OK;
    }

    // The old properties are let go, not emptied: a caller may hold them to put them back.
    STDMETHODIMP Clear() override
    {
        m_vecElems.clear();
        return SetProperties(Util::Data::CreateZKData());
    }

    STDMETHODIMP GetProperties(IZKData** ppProperties) override
    {
        return m_spFields->GetData(kKeyProperties, ppProperties);
    }

    STDMETHODIMP SetProperties(IZKData* pProperties) override
    {
        return pProperties ? m_spFields->SetData(kKeyProperties, pProperties) : E_INVALIDARG;
    }

    STDMETHODIMP Save(CZKBuffer* pbufContent) override
    {
        if (!pbufContent)
            return E_POINTER;

        const CComPtr<IZKArray> spElems = Util::Data::CreateZKArray();
        for (IZKMsgElem* pElem : m_vecElems)
        {
            if (!CComQIPtr<IZKMsgOleElem>(pElem))
                spElems->AddData(FieldsOf(pElem));
        }

        const CComPtr<IZKData> spContent = Util::Data::CreateZKData();
        RETURN_IF_FAILED(m_spFields->CopyTo(spContent));
        spContent->SetArray(kKeyElems, spElems);
        *pbufContent = Store::Serialize(spContent);
        return S_OK;
    }

    STDMETHODIMP Load(const CZKBuffer& bufContent) override
    {
        const CComPtr<IZKData> spContent = Store::Deserialize(bufContent);
        const CComPtr<IZKArray> spElems = ReadArray(spContent, kKeyElems);
        if (!spElems || !ReadData(spContent, kKeyProperties))
            return E_INVALIDARG;

        std::vector<CComPtr<IZKMsgElem>> vecElems;
        for (IZKData* pFields : DataItemsOf(spElems))
        {
            BYTE cType = 0;
            if (FAILED(pFields->GetByte(kKeyElemType, &cType)) || cType == MsgElem_Ole)
                return E_INVALIDARG;
            vecElems.push_back(CreateMsgElem(pFields));
        }

        spContent->SetArray(kKeyElems, nullptr);
        m_spFields = spContent;
        m_vecElems = std::move(vecElems);
        return S_OK;
    }

private:
    CComPtr<IZKData> m_spFields = Util::Data::CreateZKData();
    std::vector<CComPtr<IZKMsgElem>> m_vecElems;
};
} // namespace

CComPtr<IZKMsgPack> Util::Msg::CreateMsgPack()
{
    return MakeObject<CMsgPack>();
}

LONGLONG Util::Msg::GetMsgTime(IZKMsgPack* pPack)
{
    return ReadNumber<LONGLONG>(FieldsOf(pPack), kKeyTime, 0);
}

void Util::Msg::SetMsgTime(IZKMsgPack* pPack, LONGLONG nTime)
{
    if (IZKData* pFields = FieldsOf(pPack))
        pFields->SetInt64(kKeyTime, nTime);
}
