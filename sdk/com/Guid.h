#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstddef>

// "0E2421D3-DE0B-4901-8C43-AC0DFDF1E0A3"_guid. A malformed text doesn't compile.
consteval GUID operator""_guid(const char* pszText, std::size_t cchText)
{
    if (cchText != 36)
        throw "a GUID has 36 characters";

    const auto hex = [pszText](int nFirst, int nDigits) {
        unsigned long dwValue = 0;
        for (int i = nFirst; i < nFirst + nDigits; ++i)
        {
            const char ch = pszText[i];
            if ((ch < '0' || ch > '9') && (ch < 'A' || ch > 'F'))
                throw "a GUID is written in upper-case hexadecimal digits";
            dwValue = dwValue * 16 + (ch <= '9' ? ch - '0' : ch - 'A' + 10);
        }
        return dwValue;
    };

    GUID guid{hex(0, 8), static_cast<WORD>(hex(9, 4)), static_cast<WORD>(hex(14, 4)), {}};
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return guid;
}

// Declares the interface `type` and gives it its __uuidof.
#define DECLARE_UUID(type, text)                                                                                       \
    struct type;                                                                                                       \
    inline constexpr IID IID_##type = text##_guid;                                                                     \
    __CRT_UUID_DECL(type, IID_##type.Data1, IID_##type.Data2, IID_##type.Data3, IID_##type.Data4[0],                   \
                    IID_##type.Data4[1], IID_##type.Data4[2], IID_##type.Data4[3], IID_##type.Data4[4],                \
                    IID_##type.Data4[5], IID_##type.Data4[6], IID_##type.Data4[7])                                     \
    static_assert(true)
