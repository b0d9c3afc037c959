#include <basekit/CmdCodec.h>

#include "HostLog.h"
#include "PacketReader.h"
#include "common/HostObject.h"

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>

#include <algorithm>
#include <optional>

namespace
{
// A head's value is its width already.
size_t WidthOf(ZK_DATA_TYPE type)
{
    return type == ZK_DATA_DWORD ? sizeof(DWORD) : type == ZK_DATA_WORD ? sizeof(WORD) : sizeof(BYTE);
}
} // namespace

// The packet and the tree of the call under way.
struct CCmdCodecBase::State : CLiveObject<CCmdCodecBase>
{
    // An array's fields are listed once and then run for each item.
    struct OpenArray
    {
        CComPtr<IZKArray> spItems;
        std::optional<DWORD> count; // none for an array that runs to the end of the packet
        std::vector<std::function<void(DWORD dwIndex, IZKData* pItem)>> vecFields;
    };

    std::atomic<ULONG> nRefs = 0;
    bool bUnicode = false;
    bool bBroken = false;
    CZKCommPack pack;         // what is coded
    CPacketReader reader{{}}; // what is decoded
    CComPtr<IZKData> spTree;
    OpenArray array;

    void Begin(IZKData* pTree, std::span<const BYTE> bytes = {})
    {
        bBroken = false;
        pack = {};
        reader = CPacketReader(bytes);
        spTree = pTree;
        array = {};
    }

    bool IsBroken() const { return bBroken || reader.IsBroken(); }

    void Put(DWORD dwValue, size_t cbWidth)
    {
        for (size_t i = cbWidth; i-- > 0;)
            pack.AddByte(static_cast<BYTE>(dwValue >> (8 * i)));
    }

    void PutNumber(DWORD dwValue, ZK_DATA_TYPE type)
    {
        Put(type == ZK_DATA_BOOL ? dwValue != 0 : dwValue, WidthOf(type));
    }

    void PutHead(size_t nCount, CMDFIELDTYPE head)
    {
        bBroken |= ULONGLONG{nCount} >> (8 * head) != 0;
        Put(static_cast<DWORD>(nCount), head);
    }

    // A count that no size_t can hold is more than is left, too.
    std::span<const BYTE> TakeBytes(ULONGLONG cbBytes)
    {
        return reader.Bytes(static_cast<size_t>(std::min<ULONGLONG>(cbBytes, SIZE_MAX)));
    }

    void TakeNumber(IZKData* pTree, LPCWSTR pszKey, ZK_DATA_TYPE type)
    {
        const DWORD dwValue = reader.Number(WidthOf(type));
        pTree->SetDWord(pszKey, type == ZK_DATA_BOOL ? dwValue != 0 : dwValue);
    }

    void TakeText(IZKData* pTree, LPCWSTR pszKey, CMDFIELDTYPE head)
    {
        const DWORD cchText = reader.Number(head);
        if (!bUnicode)
        {
            pTree->SetStr(pszKey, Util::Convert::Utf8ToWS(AsChars(TakeBytes(cchText))));
            return;
        }

        const std::span<const BYTE> text16 = TakeBytes(ULONGLONG{cchText} * sizeof(wchar_t));
        std::wstring text;
        for (size_t i = 0; i < text16.size(); i += sizeof(wchar_t))
            text += MAKEWORD(text16[i + 1], text16[i]);
        pTree->SetStr(pszKey, text.c_str());
    }

    void OpenReplyArray(LPCWSTR pszKey, std::optional<DWORD> count)
    {
        array = {.spItems = Util::Data::CreateZKArray(), .count = count};
        spTree->SetArray(pszKey, array.spItems);
    }
};

CCmdCodecBase::CCmdCodecBase() : m_pState(std::make_unique<State>()) {}

CCmdCodecBase::~CCmdCodecBase() = default;

STDMETHODIMP CCmdCodecBase::QueryInterface(REFIID riid, void** ppObject)
{
    return InterfaceMap<IUnknown>::Query(this, riid, ppObject);
}

STDMETHODIMP_(ULONG) CCmdCodecBase::AddRef()
{
    return ++m_pState->nRefs;
}

STDMETHODIMP_(ULONG) CCmdCodecBase::Release()
{
    const ULONG nRefs = --m_pState->nRefs;
    if (nRefs == 0)
        delete this;
    return nRefs;
}

STDMETHODIMP CCmdCodecBase::CodeZKData(IZKData* pRequest, IZKBuffer** ppBody)
{
    if (!pRequest || !ppBody)
        return E_INVALIDARG;

    m_pState->Begin(pRequest);
    CodeBody();
    m_pState->spTree.Release();
    return m_pState->IsBroken() ? E_FAIL : Util::Data::CreateZKBuffer(m_pState->pack.GetBufferOut()).CopyTo(ppBody);
}

STDMETHODIMP CCmdCodecBase::DecodeBuffer(IZKBuffer* pBody, IZKData** ppReply)
{
    if (!pBody || !ppReply)
        return E_INVALIDARG;

    m_pState->Begin(Util::Data::CreateZKData(), pBody->Bytes());
    DecodeBody();
    const CComPtr<IZKData> spReply = std::move(m_pState->spTree);
    return m_pState->IsBroken() ? E_FAIL : spReply.CopyTo(ppReply);
}

void CCmdCodecBase::BrokenCodec(LPCWSTR pszReason)
{
    m_pState->bBroken = true;
    if (pszReason && *pszReason)
        HostLog::Write(kLogLevelError, L"Codec", L"Broken packet: %s", pszReason);
}

void CCmdCodecBase::CodeNumber(LPCWSTR pszKey, ZK_DATA_TYPE type)
{
    m_pState->PutNumber(GetCodeNumberUnsigned(pszKey), type);
}

DWORD CCmdCodecBase::GetCodeNumberUnsigned(LPCWSTR pszKey) const
{
    return ReadDWord(m_pState->spTree, pszKey);
}

void CCmdCodecBase::CodeBuffer(LPCWSTR pszKey)
{
    m_pState->pack.AddBytes(ReadBuffer(m_pState->spTree, pszKey));
}

void CCmdCodecBase::CodeBufferLenHead(LPCWSTR pszKey, CMDFIELDTYPE head)
{
    m_pState->PutHead(ReadBuffer(m_pState->spTree, pszKey).size(), head);
    CodeBuffer(pszKey);
}

void CCmdCodecBase::CodeArrayLenHead(LPCWSTR pszKey, CMDFIELDTYPE head, ArrayItems)
{
    m_pState->array = {.spItems = ReadArray(m_pState->spTree, pszKey)};
    m_pState->PutHead(CountOf(m_pState->array.spItems), head);
}

void CCmdCodecBase::CodeArrayNumber(ZK_DATA_TYPE type)
{
    m_pState->array.vecFields.push_back([this, type](DWORD dwIndex, IZKData*) {
        DWORD dwValue = 0;
        m_pState->array.spItems->GetDWord(dwIndex, &dwValue);
        m_pState->PutNumber(dwValue, type);
    });
}

void CCmdCodecBase::CodeArrayZKDataNumber(LPCWSTR pszKey, ZK_DATA_TYPE type)
{
    m_pState->array.vecFields.push_back([this, strKey = CZKStringW(pszKey), type](DWORD, IZKData* pItem) {
        m_pState->PutNumber(ReadDWord(pItem, strKey), type);
    });
}

void CCmdCodecBase::CodeEndArray()
{
    const State::OpenArray& array = m_pState->array;
    for (DWORD i = 0; i < CountOf(array.spItems); ++i)
    {
        CComPtr<IZKData> spItem;
        array.spItems->GetData(i, &spItem);
        for (const auto& field : array.vecFields)
            field(i, spItem);
    }
    m_pState->array = {};
}

void CCmdCodecBase::DecodeNumber(LPCWSTR pszKey, ZK_DATA_TYPE type)
{
    m_pState->TakeNumber(m_pState->spTree, pszKey, type);
}

DWORD CCmdCodecBase::GetDecodeNumberUnsigned(LPCWSTR pszKey) const
{
    return ReadDWord(m_pState->spTree, pszKey);
}

void CCmdCodecBase::DecodeStringLenHead(LPCWSTR pszKey, CMDFIELDTYPE head)
{
    m_pState->TakeText(m_pState->spTree, pszKey, head);
}

void CCmdCodecBase::DecodeBufferToEnd(LPCWSTR pszKey)
{
    const std::span<const BYTE> rest = m_pState->reader.Rest();
    m_pState->spTree->SetBuffer(pszKey, CZKBuffer(rest.begin(), rest.end()));
}

BOOL CCmdCodecBase::HasBytesLeft() const
{
    return !m_pState->IsBroken() && m_pState->reader.GetBytesLeft() != 0;
}

void CCmdCodecBase::SetUnicodeMode(BOOL bUnicode)
{
    m_pState->bUnicode = bUnicode;
}

void CCmdCodecBase::DecodeArrayLenHead(LPCWSTR pszKey, CMDFIELDTYPE head)
{
    m_pState->OpenReplyArray(pszKey, m_pState->reader.Number(head));
}

void CCmdCodecBase::DecodeArrayToEnd(LPCWSTR pszKey)
{
    m_pState->OpenReplyArray(pszKey, std::nullopt);
}

void CCmdCodecBase::DecodeArrayZKDataNumber(LPCWSTR pszKey, ZK_DATA_TYPE type)
{
    m_pState->array.vecFields.push_back([this, strKey = CZKStringW(pszKey), type](DWORD, IZKData* pItem) {
        m_pState->TakeNumber(pItem, strKey, type);
    });
}

void CCmdCodecBase::DecodeArrayZKDataString(LPCWSTR pszKey, CMDFIELDTYPE head)
{
    m_pState->array.vecFields.push_back(
        [this, strKey = CZKStringW(pszKey), head](DWORD, IZKData* pItem) { m_pState->TakeText(pItem, strKey, head); });
}

// Every field takes at least a byte, so the packet's size bounds the work whatever the head claims.
void CCmdCodecBase::DecodeEndArray()
{
    const State::OpenArray array = std::exchange(m_pState->array, {});
    m_pState->bBroken |= array.vecFields.empty();
    for (DWORD i = 0; !m_pState->IsBroken() && (array.count ? i < *array.count : HasBytesLeft()); ++i)
    {
        const CComPtr<IZKData> spItem = Util::Data::CreateZKData();
        for (const auto& field : array.vecFields)
            field(i, spItem);
        array.spItems->AddData(spItem);
    }
}
