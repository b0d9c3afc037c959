#include "MsgElems.h"

#include "common/HostObject.h"

#include <basekit/DataReaders.h>

namespace
{
constexpr LPCWSTR kKeyCustomId = L"bufCustomId";
constexpr LPCWSTR kKeyCustomName = L"strCustomName";
constexpr LPCWSTR kKeyCustomObject = L"pCustomObject";
constexpr LPCWSTR kKeyText = L"strText";
constexpr LPCWSTR kKeyIndex = L"cIndex";
constexpr LPCWSTR kKeyPath = L"strPath";
constexpr LPCWSTR kKeyShortcut = L"strShortcut";
constexpr LPCWSTR kKeyId = L"bufId";
constexpr LPCWSTR kKeyKind = L"bufKind";
constexpr LPCWSTR kKeyData = L"pData";
constexpr LPCWSTR kKeyValue = L"bufValue";

// What every element can do.
template <class I>
class CElem : public CComImplements<I, IMsgFields>
{
public:
    using Interfaces = InterfaceMap<I, IZKMsgElem, IMsgFields>;

    explicit CElem(IZKData* pFields) : m_spFields(pFields) {}

    STDMETHODIMP_(IZKData*) GetFields() override { return m_spFields; }
    STDMETHODIMP GetType(BYTE* pcType) override { return m_spFields->GetByte(kKeyElemType, pcType); }

    STDMETHODIMP GetCustomObject(GUID* pId, BSTR* pbsName, IZKData** ppObject) override
    {
        if (!pId || !pbsName || !ppObject)
            return E_POINTER;

        RETURN_IF_FAILED(m_spFields->GetData(kKeyCustomObject, ppObject));
        GetGuid(kKeyCustomId, pId);
        return GetString(kKeyCustomName, pbsName);
    }

    STDMETHODIMP SetCustomObject(REFGUID id, LPCWSTR pszName, IZKData* pObject) override
    {
        SetGuid(kKeyCustomId, id);
        SetString(kKeyCustomName, pszName);
        return m_spFields->SetData(kKeyCustomObject, pObject);
    }

protected:
    HRESULT GetString(LPCWSTR pszKey, BSTR* pbsText) const { return ReadStr(m_spFields, pszKey).CopyTo(pbsText); }
    HRESULT SetString(LPCWSTR pszKey, LPCWSTR pszText) { return m_spFields->SetStr(pszKey, pszText ? pszText : L""); }

    HRESULT GetGuid(LPCWSTR pszKey, GUID* pId) const
    {
        if (!pId)
            return E_POINTER;

        CZKBuffer bufId = ReadBuffer(m_spFields, pszKey);
        bufId.resize(sizeof(GUID));
        memcpy(pId, bufId.data(), sizeof(GUID));
        return S_OK;
    }

    HRESULT SetGuid(LPCWSTR pszKey, REFGUID id)
    {
        const auto* pBytes = reinterpret_cast<const BYTE*>(&id);
        return m_spFields->SetBuffer(pszKey, CZKBuffer(pBytes, pBytes + sizeof(GUID)));
    }

    const CComPtr<IZKData> m_spFields;
};

class CTextElem : public CElem<IZKMsgTextElem>
{
public:
    using CElem::CElem;

    STDMETHODIMP GetText(BSTR* pbsText) override { return GetString(kKeyText, pbsText); }
    STDMETHODIMP SetText(LPCWSTR pszText) override { return SetString(kKeyText, pszText); }
};

class CFaceElem : public CElem<IZKMsgFaceElem>
{
public:
    using CElem::CElem;

    STDMETHODIMP GetIndex(BYTE* pcIndex) override { return m_spFields->GetByte(kKeyIndex, pcIndex); }
    STDMETHODIMP SetIndex(BYTE cIndex) override { return m_spFields->SetByte(kKeyIndex, cIndex); }
};

class CPicElem : public CElem<IZKMsgPicElem>
{
public:
    using CElem::CElem;

    STDMETHODIMP GetPath(BSTR* pbsPath) override { return GetString(kKeyPath, pbsPath); }
    STDMETHODIMP SetPath(LPCWSTR pszPath) override { return SetString(kKeyPath, pszPath); }
    STDMETHODIMP GetShortcut(BSTR* pbsShortcut) override { return GetString(kKeyShortcut, pbsShortcut); }
    STDMETHODIMP SetShortcut(LPCWSTR pszShortcut) override { return SetString(kKeyShortcut, pszShortcut); }
    STDMETHODIMP GetId(GUID* pId) override { return GetGuid(kKeyId, pId); }
    STDMETHODIMP SetId(REFGUID id) override { return SetGuid(kKeyId, id); }
    STDMETHODIMP SetKind(const CZKBuffer& bufKind) override { return m_spFields->SetBuffer(kKeyKind, bufKind); }
    STDMETHODIMP GetData(IZKData** ppData) override { return m_spFields->GetData(kKeyData, ppData); }
    STDMETHODIMP SetData(IZKData* pData) override { return m_spFields->SetData(kKeyData, pData); }
};

class COleElem : public CElem<IZKMsgOleElem>
{
public:
    using CElem::CElem;

    STDMETHODIMP GetData(IZKData** ppData) override { return m_spFields->GetData(kKeyData, ppData); }
    STDMETHODIMP SetData(IZKData* pData) override { return m_spFields->SetData(kKeyData, pData); }
};

class CFlagElem : public CElem<IZKMsgFlagElem>
{
public:
    using CElem::CElem;

    STDMETHODIMP GetValue(IZKBuffer** ppValue) override
    {
        return Util::Data::CreateZKBuffer(ReadBuffer(m_spFields, kKeyValue)).CopyTo(ppValue);
    }

    STDMETHODIMP SetValue(IZKBuffer* pValue) override
    {
        if (!pValue)
            return E_INVALIDARG;

        const std::span<const BYTE> bytes = pValue->Bytes();
        return m_spFields->SetBuffer(kKeyValue, CZKBuffer(bytes.begin(), bytes.end()));
    }
};
} // namespace

CComPtr<IZKMsgElem> CreateMsgElem(IZKData* pFields)
{
    switch (ReadByte(pFields, kKeyElemType))
    {
    case MsgElem_Text:
        return MakeObject<CTextElem>(pFields);
    case MsgElem_Face:
        return MakeObject<CFaceElem>(pFields);
    case MsgElem_Picture:
    case MsgElem_GroupPicture:
    case MsgElem_CustomPicture:
        return MakeObject<CPicElem>(pFields);
    case MsgElem_Ole:
        return MakeObject<COleElem>(pFields);
    case MsgElem_Flag:
        return MakeObject<CFlagElem>(pFields);
    default:
        return MakeObject<CElem<IZKMsgElem>>(pFields);
    }
}
