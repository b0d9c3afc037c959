#pragma once

#include <basekit/Convert.h>

// Takes a packet's fields in turn. Past the end it gives zeros and is broken, so one check at the end is enough.
class CPacketReader
{
public:
    explicit CPacketReader(std::span<const BYTE> bytes) : m_rest(bytes) {}

    bool IsBroken() const { return m_bBroken; }

    BYTE Byte() { return static_cast<BYTE>(Number(sizeof(BYTE))); }
    WORD Word() { return static_cast<WORD>(Number(sizeof(WORD))); }
    DWORD DWord() { return Number(sizeof(DWORD)); }
    std::span<const BYTE> Rest() { return Bytes(m_rest.size()); }

    std::span<const BYTE> Bytes(size_t cbBytes)
    {
        m_bBroken = m_bBroken || cbBytes > m_rest.size();
        if (m_bBroken)
            return {};

        return std::exchange(m_rest, m_rest.subspan(cbBytes)).first(cbBytes);
    }

    CZKStringW Text()
    {
        const std::span<const BYTE> utf8 = Bytes(Word());
        return Util::Convert::Utf8ToWS(CZKStringA(utf8.begin(), utf8.end()));
    }

private:
    DWORD Number(size_t cbNumber)
    {
        DWORD dwValue = 0;
        for (const BYTE c : Bytes(cbNumber))
            dwValue = dwValue << 8 | c;
        return dwValue;
    }

    std::span<const BYTE> m_rest;
    bool m_bBroken = false;
};
