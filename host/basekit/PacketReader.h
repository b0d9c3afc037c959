#pragma once

#include "CodePage.h"

#include <basekit/Convert.h>

// Takes a packet's big-endian fields in turn. Past the end it gives zeros and is broken, so one check at the end is
// enough.
class CPacketReader
{
public:
    explicit CPacketReader(std::span<const BYTE> bytes) : m_rest(bytes) {}

    bool IsBroken() const { return m_bBroken; }
    size_t GetBytesLeft() const { return m_rest.size(); }

    BYTE Byte() { return static_cast<BYTE>(Number(sizeof(BYTE))); }
    WORD Word() { return static_cast<WORD>(Number(sizeof(WORD))); }
    DWORD DWord() { return Number(sizeof(DWORD)); }
    std::span<const BYTE> Rest() { return Bytes(m_rest.size()); }

    // Of up to four bytes.
    DWORD Number(size_t cbNumber)
    {
        DWORD dwValue = 0;
        for (const BYTE c : Bytes(cbNumber))
            dwValue = dwValue << 8 | c;
        return dwValue;
    }

    std::span<const BYTE> Bytes(size_t cbBytes)
    {
        m_bBroken = m_bBroken || cbBytes > m_rest.size();
        if (m_bBroken)
            return {};

        return std::exchange(m_rest, m_rest.subspan(cbBytes)).first(cbBytes);
    }

    // UTF-8 after a WORD that counts its bytes.
    CZKStringW Text() { return Util::Convert::Utf8ToWS(AsChars(Bytes(Word()))); }

private:
    std::span<const BYTE> m_rest;
    bool m_bBroken = false;
};
