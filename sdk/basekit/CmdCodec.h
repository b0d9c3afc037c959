#pragma once

#include <basekit/Data.h>

#include <memory>

// On the wire numbers are big-endian and a bool is one byte.
enum ZK_DATA_TYPE
{
    ZK_DATA_BOOL = 1,
    ZK_DATA_BYTE = 2,
    ZK_DATA_WORD = 4,
    ZK_DATA_DWORD = 6,
};

// The width of the head that counts an array's items, a buffer's bytes or a text's code units.
enum CMDFIELDTYPE
{
    CMDFIELD_BYTE = 1,
    CMDFIELD_WORD = 2,
    CMDFIELD_DWORD = 4,
};

enum class ArrayItems
{
    Numbers = 0,
    Trees = 1,
};

// Turns a request tree into a packet's body, and a body into a reply tree. A derived class lists its command's fields
// in wire order, each under its key in the tree. A field that the packet can't hold marks it broken: the fields after
// it do nothing, and the caller gets a failure and no tree. Bytes after the last field are ignored.
class BASEKIT_API CCmdCodecBase : public IUnknown
{
public:
    CCmdCodecBase(const CCmdCodecBase&) = delete;
    CCmdCodecBase& operator=(const CCmdCodecBase&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppObject) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHOD(CodeZKData)(IZKData* pRequest, IZKBuffer** ppBody);
    STDMETHOD(DecodeBuffer)(IZKBuffer* pBody, IZKData** ppReply);

protected:
    // A new codec has no reference yet.
    CCmdCodecBase();
    virtual ~CCmdCodecBase();

    virtual void CodeBody() = 0;
    virtual void DecodeBody() = 0;

    void BrokenCodec(LPCWSTR pszReason);

    // A number, buffer or array that the request lacks is coded as 0 or as empty.
    void CodeNumber(LPCWSTR pszKey, ZK_DATA_TYPE type);
    DWORD GetCodeNumberUnsigned(LPCWSTR pszKey) const;
    void CodeBuffer(LPCWSTR pszKey);
    void CodeBufferLenHead(LPCWSTR pszKey, CMDFIELDTYPE head);

    // An array is its head, then the fields of one item, then its end.
    void CodeArrayLenHead(LPCWSTR pszKey, CMDFIELDTYPE head, ArrayItems items);
    void CodeArrayNumber(ZK_DATA_TYPE type);
    void CodeArrayZKDataNumber(LPCWSTR pszKey, ZK_DATA_TYPE type);
    void CodeEndArray();

    void DecodeNumber(LPCWSTR pszKey, ZK_DATA_TYPE type);
    DWORD GetDecodeNumberUnsigned(LPCWSTR pszKey) const;
    void DecodeStringLenHead(LPCWSTR pszKey, CMDFIELDTYPE head);
    void DecodeBufferToEnd(LPCWSTR pszKey);
    BOOL HasBytesLeft() const;

    // Texts are UTF-8 unless this is on; then they are big-endian UTF-16.
    void SetUnicodeMode(BOOL bUnicode);

    // Arrays of trees: one with a head, or one that runs to the end of the packet.
    void DecodeArrayLenHead(LPCWSTR pszKey, CMDFIELDTYPE head);
    void DecodeArrayToEnd(LPCWSTR pszKey);
    void DecodeArrayZKDataNumber(LPCWSTR pszKey, ZK_DATA_TYPE type);
    void DecodeArrayZKDataString(LPCWSTR pszKey, CMDFIELDTYPE head);
    void DecodeEndArray();

private:
    struct State;
    std::unique_ptr<State> m_pState;
};

// Packs big-endian numbers and raw bytes into a buffer, and takes them out again. A getter fails, and leaves its
// output alone, when too few bytes are left.
class BASEKIT_API CZKCommPack
{
public:
    void AddByte(BYTE cValue);
    void AddWord(WORD wValue);
    void AddDWord(DWORD dwValue);
    void AddBytes(std::span<const BYTE> bytes);
    const CZKBuffer& GetBufferOut() const { return m_buffer; }

    void SetBufferIn(std::span<const BYTE> bytes);
    BOOL GetByte(BYTE& cValue);
    BOOL GetWord(WORD& wValue);
    BOOL GetDWord(DWORD& dwValue);
    BOOL GetBytes(size_t cbBytes, CZKBuffer& bufValue);
    size_t GetBytesLeft() const { return m_buffer.size() - m_nRead; }

private:
    CZKBuffer m_buffer;
    size_t m_nRead = 0;
};
