#include <basekit/Convert.h>

#include "CodePage.h"

#include <charconv>

namespace
{
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

template <std::integral Number>
bool ParseNumber(std::string_view digits, Number& value, int nBase = 10)
{
    Number parsed = 0;
    const char* pEnd = digits.data() + digits.size();
    const auto [pStop, error] = std::from_chars(digits.data(), pEnd, parsed, nBase);
    if (error != std::errc() || pStop != pEnd)
        return false;

    value = parsed;
    return true;
}

void AppendHex(std::wstring& text, BYTE cValue, std::wstring_view digits)
{
    text += digits[cValue / 16];
    text += digits[cValue % 16];
}

std::wstring_view EntityOf(wchar_t ch)
{
    constexpr std::pair<wchar_t, std::wstring_view> kEntities[] = {
        {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'"', L"&quot;"}, {L'\'', L"&apos;"}};
    for (const auto& [chReserved, entity] : kEntities)
    {
        if (ch == chReserved)
            return entity;
    }
    return {};
}
} // namespace

BOOL StrToDWord(LPCWSTR pszText, DWORD& dwValue)
{
    return pszText && ParseNumber(EncodeText(CP_UTF8, pszText), dwValue);
}

BOOL StrToInt(LPCWSTR pszText, int& nValue)
{
    return pszText && ParseNumber(EncodeText(CP_UTF8, pszText), nValue);
}

CZKStringW DWordToStr(DWORD dwValue)
{
    return CZKStringW::Format(L"%lu", dwValue);
}

CZKStringW Util::Convert::Utf8ToWS(std::string_view utf8)
{
    return DecodeText(CP_UTF8, utf8.substr(0, utf8.find('\0')));
}

CZKStringA Util::Convert::Utf8FromWS(std::wstring_view text)
{
    return EncodeText(CP_UTF8, text);
}

CZKStringA Util::Convert::UnicodeToGBK(std::wstring_view text)
{
    return EncodeText(kCodePageGbk, text, WC_NO_BEST_FIT_CHARS);
}

CZKStringW Util::Convert::GBKToUnicode(std::string_view gbk)
{
    return DecodeText(kCodePageGbk, gbk);
}

CZKStringW Util::Convert::StringToXml(std::wstring_view text)
{
    std::wstring escaped;
    for (const wchar_t ch : text)
    {
        if (const std::wstring_view entity = EntityOf(ch); !entity.empty())
            escaped += entity;
        else
            escaped += ch;
    }
    return escaped;
}

CZKStringW Util::Encode::Encode16(std::span<const BYTE> bytes)
{
    std::wstring text;
    for (const BYTE cValue : bytes)
        AppendHex(text, cValue, L"0123456789abcdef");
    return text;
}

CZKStringW Util::Encode::EncodeUrl(std::wstring_view text)
{
    std::wstring encoded;
    for (const char ch : EncodeText(CP_UTF8, text))
    {
        if (kUnreserved.find(ch) != kUnreserved.npos)
            encoded += ch;
        else
            AppendHex(encoded += L'%', static_cast<BYTE>(ch), L"0123456789ABCDEF");
    }
    return encoded;
}

// A "%" that two hexadecimal digits don't follow stands for itself. A decoded zero stays in the text.
CZKStringW Util::Encode::DecodeUrl(std::wstring_view text)
{
    const std::string encoded = EncodeText(CP_UTF8, text);
    std::string decoded;
    for (size_t i = 0; i < encoded.size(); ++i)
    {
        auto cValue = static_cast<BYTE>(encoded[i]);
        if (cValue == '%' && i + 2 < encoded.size() && ParseNumber({&encoded[i + 1], 2}, cValue, 16))
            i += 2;
        decoded += static_cast<char>(cValue);
    }
    return DecodeText(CP_UTF8, decoded);
}

CZKStringW Util::Com::GuidToString(REFGUID guid, BOOL bBraces)
{
    wchar_t szText[39];
    StringFromGUID2(guid, szText, std::size(szText));
    const std::wstring_view text = szText;
    return bBraces ? text : text.substr(1, text.size() - 2);
}
