#include <basekit/CmdCodec.h>

namespace
{
template <std::unsigned_integral Number>
void PutNumber(CZKBuffer& buffer, Number value)
{
    for (size_t i = sizeof(Number); i-- > 0;)
        buffer.push_back(static_cast<BYTE>(value >> (8 * i)));
}

template <std::unsigned_integral Number>
BOOL TakeNumber(const CZKBuffer& buffer, size_t& nRead, Number& value)
{
    if (buffer.size() - nRead < sizeof(Number))
        return FALSE;

    value = 0;
    for (size_t i = 0; i < sizeof(Number); ++i)
        value = static_cast<Number>(value << 8 | buffer[nRead++]);
    return TRUE;
}
} // namespace

void CZKCommPack::AddByte(BYTE cValue)
{
    PutNumber(m_buffer, cValue);
}

void CZKCommPack::AddWord(WORD wValue)
{
    PutNumber(m_buffer, wValue);
}

void CZKCommPack::AddDWord(DWORD dwValue)
{
    PutNumber(m_buffer, dwValue);
}

void CZKCommPack::AddBytes(std::span<const BYTE> bytes)
{
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void CZKCommPack::SetBufferIn(std::span<const BYTE> bytes)
{
    m_buffer = CZKBuffer(bytes.begin(), bytes.end());
    m_nRead = 0;
}

BOOL CZKCommPack::GetByte(BYTE& cValue)
{
    return TakeNumber(m_buffer, m_nRead, cValue);
}

BOOL CZKCommPack::GetWord(WORD& wValue)
{
    return TakeNumber(m_buffer, m_nRead, wValue);
}

BOOL CZKCommPack::GetDWord(DWORD& dwValue)
{
    return TakeNumber(m_buffer, m_nRead, dwValue);
}

BOOL CZKCommPack::GetBytes(size_t cbBytes, CZKBuffer& bufValue)
{
    if (cbBytes > GetBytesLeft())
        return FALSE;

    const auto bytes = std::span(m_buffer).subspan(m_nRead, cbBytes);
    bufValue.assign(bytes.begin(), bytes.end());
    m_nRead += cbBytes;
    return TRUE;
}
