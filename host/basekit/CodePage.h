#pragma once

#include <windows.h>

#include <span>
#include <string>

constexpr UINT kCodePageGbk = 936;

// Empty when the conversion fails.
inline std::wstring DecodeText(UINT uCodePage, std::string_view bytes, DWORD dwFlags = 0)
{
    // None of our code pages makes more code units than it has bytes.
    std::wstring text(bytes.size(), L'\0');
    const int cch = static_cast<int>(bytes.size());
    text.resize(MultiByteToWideChar(uCodePage, dwFlags, bytes.data(), cch, text.data(), cch));
    return text;
}

inline std::string EncodeText(UINT uCodePage, std::wstring_view text, DWORD dwFlags = 0)
{
    constexpr size_t kMaxBytesPerCodeUnit = 3;
    std::string bytes(text.size() * kMaxBytesPerCodeUnit, '\0');
    bytes.resize(WideCharToMultiByte(uCodePage, dwFlags, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

inline std::string_view AsChars(std::span<const BYTE> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<const BYTE> AsBytes(std::string_view chars)
{
    return {reinterpret_cast<const BYTE*>(chars.data()), chars.size()};
}
