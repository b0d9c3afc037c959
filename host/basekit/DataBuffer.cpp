#include "common/HostObject.h"

#include <basekit/Data.h>

namespace
{
// Bytes that can be handed round by reference.
class CDataBuffer : public CComImplements<IZKBuffer>
{
public:
    explicit CDataBuffer(std::span<const BYTE> bytes) : m_buffer(bytes.begin(), bytes.end()) {}

    STDMETHODIMP_(const BYTE*) GetData() override { return m_buffer.data(); }
    STDMETHODIMP_(DWORD) GetSize() override { return static_cast<DWORD>(m_buffer.size()); }

    STDMETHODIMP CopyFrom(const BYTE* pBytes, DWORD cbBytes) override
    {
        if (!pBytes && cbBytes != 0)
            return E_POINTER;

        m_buffer = CZKBuffer(pBytes, pBytes + cbBytes);
        return S_OK;
    }

private:
    CZKBuffer m_buffer;
};
} // namespace

CComPtr<IZKBuffer> Util::Data::CreateZKBuffer(std::span<const BYTE> bytes)
{
    return MakeObject<CDataBuffer>(bytes);
}
