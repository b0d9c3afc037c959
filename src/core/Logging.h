#pragma once

#include <basekit/Log.h>
#include <basekit/Text.h>

void LogWriteV(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat,
               va_list args);
void LogWrite(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat, ...);

// A "%" in the text means nothing.
void LogWriteText(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszText);
void LogWriteStr(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat,
                 const CZKStringW& strArgument);

// The log names no source file and no function; the tag and the line find the place.
#define LOG_AT(line) L"file", line, L"func"
#define LOG_HERE LOG_AT(__LINE__)

#define LOG_ERROR(tag, ...) LogWrite(LOG_HERE, kLogLevelError, tag, __VA_ARGS__)
#define LOG_FLOW(tag, ...) LogWrite(LOG_HERE, kLogLevelFlow, tag, __VA_ARGS__)

constexpr LPCWSTR kTagAssert = L"Assert";
