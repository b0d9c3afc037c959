#pragma once

#include <basekit/Data.h>

// The whole text must be a decimal number that fits. Otherwise the answer is FALSE and the output is left alone.
BASEKIT_API BOOL StrToDWord(LPCWSTR pszText, DWORD& dwValue);
BASEKIT_API BOOL StrToInt(LPCWSTR pszText, int& nValue);
BASEKIT_API CZKStringW DWordToStr(DWORD dwValue);

namespace Util::Convert
{
// Reads up to the first zero byte.
BASEKIT_API CZKStringW Utf8ToWS(std::string_view utf8);
BASEKIT_API CZKStringA Utf8FromWS(std::wstring_view text);

// Code page 936. A character that it can't hold becomes "?", never a look-alike.
BASEKIT_API CZKStringA UnicodeToGBK(std::wstring_view text);
BASEKIT_API CZKStringW GBKToUnicode(std::string_view gbk);

// Escapes the five characters that XML reserves.
BASEKIT_API CZKStringW StringToXml(std::wstring_view text);
} // namespace Util::Convert

namespace Util::Encode
{
// Two lower-case hexadecimal digits to a byte.
BASEKIT_API CZKStringW Encode16(std::span<const BYTE> bytes);

// Percent-encodes, as UTF-8, everything but letters, digits and "-._~". DecodeUrl undoes it.
BASEKIT_API CZKStringW EncodeUrl(std::wstring_view text);
BASEKIT_API CZKStringW DecodeUrl(std::wstring_view text);
} // namespace Util::Encode

namespace Util::Com
{
BASEKIT_API CZKStringW GuidToString(REFGUID guid, BOOL bBraces);
}
