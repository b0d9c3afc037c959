/*
 * Collects the call site, thread, tick count and wall-clock time into one record and passes it to
 * the logging library with the format still unexpanded. The variadic, plain-text and string-object
 * forms all end in the va_list form, so the record is filled in one place.
 */
#include "Logging.h"

#include <ctime>

namespace
{
constexpr int kFirstTimedLevel = 4;
}

void LogWriteV(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat,
               va_list args)
{
    tagLogObj record{.nLevel = nLevel,
                     .dwLine = dwLine,
                     .dwThreadId = GetCurrentThreadId(),
                     .dwTickCount = GetTickCount(),
                     .nTime = _time64(nullptr),
                     .pszFile = pszFile,
                     .pszFunction = pszFunc};
    // Levels 4 and up also carry the high-resolution counter; for level 3 the field keeps its
    // initial value.
    if (nLevel >= kFirstTimedLevel)
        QueryPerformanceCounter(&record.performanceCounter);

    ZKLog_DoZKLogVW(&record, pszTag, pszFormat, args);
}

void LogWrite(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    LogWriteV(pszFile, dwLine, pszFunc, nLevel, pszTag, pszFormat, args);
    va_end(args);
}

void LogWriteText(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszText)
{
    // As an argument of a fixed format, a text such as "100%d" is logged as it stands instead of
    // reading an argument that nobody passed.
    LogWrite(pszFile, dwLine, pszFunc, nLevel, pszTag, L"%s", pszText);
}

void LogWriteStr(LPCWSTR pszFile, DWORD dwLine, LPCWSTR pszFunc, int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat,
                 const CZKStringW& strArgument)
{
    LogWrite(pszFile, dwLine, pszFunc, nLevel, pszTag, pszFormat, strArgument.GetString());
}
