#pragma once

#include <basekit/Api.h>
#include <com/Guid.h>

#include <cstdarg>
#include <cstddef>

// Valid only during the call to the sink; the texts belong to the caller.
struct tagLogObj
{
    DWORD dwReserved0;
    int nLevel;
    DWORD dwLine;
    DWORD dwReserved1;
    DWORD dwThreadId;
    DWORD dwTickCount;
    DWORD dwReserved2;
    __time64_t nTime;
    LARGE_INTEGER performanceCounter;
    DWORD dwReserved3;
    LPCWSTR pszFile;
    LPCWSTR pszFunction;
    DWORD dwReserved4;
};

#ifndef _WIN64
static_assert(sizeof(tagLogObj) == 64);
static_assert(offsetof(tagLogObj, dwThreadId) == 16 && offsetof(tagLogObj, nTime) == 32);
static_assert(offsetof(tagLogObj, performanceCounter) == 40 && offsetof(tagLogObj, pszFile) == 52);
#endif

constexpr int kLogLevelError = 2;
constexpr int kLogLevelFlow = 3;

// May be called from any thread. "%s" takes a wide text.
BASEKIT_API void ZKLog_DoZKLogVW(tagLogObj* pRecord, LPCWSTR pszTag, LPCWSTR pszFormat, va_list args);
