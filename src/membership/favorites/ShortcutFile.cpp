#include "ShortcutFile.h"

#include "GbkFile.h"

#include <com/Handle.h>

#include <ranges>

namespace
{
constexpr DWORD kMaxShortcutSize = 16 << 20;
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool FitsGbk(std::wstring_view text)
{
    return Util::Convert::GBKToUnicode(Util::Convert::UnicodeToGBK(text)).View() == text;
}

// Percent-encoded, a character that GBK lacks still leads to the same page.
CZKStringW EscapeForGbk(std::wstring_view url)
{
    std::wstring escaped;
    while (!url.empty())
    {
        const std::wstring_view character = url.substr(0, IS_HIGH_SURROGATE(url.front()) ? 2 : 1);
        if (character.front() <= 0x7F || FitsGbk(character))
            escaped += character;
        else
            escaped += Util::Encode::EncodeUrl(character).View();
        url.remove_prefix(character.size());
    }
    return escaped;
}

std::optional<std::string> ReadBytes(LPCWSTR pszPath)
{
    const UniqueKernelHandle file(
        CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    if (file.get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxShortcutSize)
        return std::nullopt;

    std::string bytes(size.LowPart, '\0');
    DWORD cbRead = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &cbRead, nullptr) || cbRead != size.LowPart)
        return std::nullopt;
    return bytes;
}

// Ours are GBK. What isn't, and has no byte-order mark, is a browser's and in the system's code page.
CZKStringW DecodeShortcut(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16Mark))
        return std::wstring_view(reinterpret_cast<LPCWSTR>(bytes.data()), bytes.size() / sizeof(wchar_t)).substr(1);
    if (bytes.starts_with(kUtf8Mark))
        return Util::Convert::Utf8ToWS(bytes.substr(kUtf8Mark.size()));
    if (CZKStringW strText = Util::Convert::GBKToUnicode(bytes); Util::Convert::UnicodeToGBK(strText.View()) == bytes)
        return strText;

    std::wstring text(bytes.size(), L'\0');
    const int cch = static_cast<int>(text.size());
    text.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), cch, text.data(), cch));
    return text;
}

std::wstring_view Trimmed(std::wstring_view text)
{
    constexpr std::wstring_view kBlanks(L" \t\r\0", 4);
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::wstring_view Unquoted(std::wstring_view value)
{
    const bool bQuoted = value.size() >= 2 && value.front() == value.back() && wcschr(L"\"'", value.front());
    return bQuoted ? value.substr(1, value.size() - 2) : value;
}

// By the rules of GetPrivateProfileStringW. That function itself would garble a GBK file wherever the system's code
// page is another.
CZKStringW FindUrl(std::wstring_view profile)
{
    bool bInSection = false;
    for (const auto range : std::views::split(profile, L'\n'))
    {
        const std::wstring_view line = Trimmed({range.begin(), range.end()});
        const size_t nEquals = line.find(L'=');
        if (line.starts_with(L'['))
            bInSection = CZKStringW(Trimmed(line.substr(1, line.find(L']') - 1))).EqualsNoCase(L"InternetShortCut");
        else if (bInSection && nEquals != line.npos &&
                 CZKStringW(Trimmed(line.substr(0, nEquals))).EqualsNoCase(L"URL"))
            return Unquoted(Trimmed(line.substr(nEquals + 1)));
    }
    return {};
}
} // namespace

bool WriteShortcutFile(const CZKStringW& strPath, const CZKStringW& strUrl)
{
    CGbkFile file(strPath);
    file.Write(CZKStringW::Format(L"[InternetShortcut]\n url=%s", EscapeForGbk(strUrl.View()).GetString()));
    return file.Close();
}

std::optional<CZKStringW> ReadShortcutUrl(LPCWSTR pszPath)
{
    const std::optional<std::string> bytes = ReadBytes(pszPath);
    if (!bytes)
        return std::nullopt;
    return FindUrl(DecodeShortcut(*bytes).View());
}
