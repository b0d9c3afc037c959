#include "HostLog.h"

#include "CodePage.h"
#include "Disk.h"
#include "LogFile.h"

#include <basekit/Convert.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace
{
// Recursive, because the observer may itself write a line.
std::recursive_mutex g_mutex;
UniqueKernelHandle g_file;
std::set<CZKStringW> g_setSecrets;
std::function<void(const HostLog::Line&)> g_observer;

void AppendToFile(const HostLog::Line& line)
{
    // In UTC: looking up the time zone would cost as much as all the rest of a line.
    SYSTEMTIME now;
    GetSystemTime(&now);
    const CZKStringW strLine =
        CZKStringW::Format(L"%04u-%02u-%02u %02u:%02u:%02u.%03uZ %5lu %d [%s] %s", now.wYear, now.wMonth, now.wDay,
                           now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, GetCurrentThreadId(), line.nLevel,
                           line.strTag.GetString(), line.strText.GetString());

    // One record is one line, so that a text from outside can't pass for a record of ours.
    std::string utf8 = EncodeText(CP_UTF8, strLine.View());
    std::ranges::replace_if(
        utf8, [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
    Disk::Append(g_file.get(), AsBytes(utf8 + "\r\n"));
}

void WriteLine(int nLevel, DWORD dwSourceLine, LPCWSTR pszTag, LPCWSTR pszFormat, va_list args)
{
    HostLog::Line line{nLevel, dwSourceLine, pszTag, CZKStringW::FormatV(pszFormat ? pszFormat : L"", args)};

    const std::lock_guard lock(g_mutex);
    for (const CZKStringW& strSecret : g_setSecrets)
        line.strText.Replace(strSecret.View(), L"***");
    if (g_file)
        AppendToFile(line);
    if (g_observer)
        g_observer(line);
}
} // namespace

void ZKLog_DoZKLogVW(tagLogObj* pRecord, LPCWSTR pszTag, LPCWSTR pszFormat, va_list args)
{
    if (pRecord)
        WriteLine(pRecord->nLevel, pRecord->dwLine, pszTag, pszFormat, args);
}

void HostLog::Write(int nLevel, LPCWSTR pszTag, LPCWSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    WriteLine(nLevel, 0, pszTag, pszFormat, args);
    va_end(args);
}

void HostLog::AddSecret(LPCWSTR pszSecret)
{
    const std::lock_guard lock(g_mutex);
    if (pszSecret && *pszSecret)
        g_setSecrets.insert({pszSecret, Util::Encode::EncodeUrl(pszSecret)});
}

void HostLog::SetObserver(std::function<void(const Line&)> observer)
{
    const std::lock_guard lock(g_mutex);
    g_observer = std::move(observer);
}

void LogFile::Open(const std::wstring& path)
{
    const std::lock_guard lock(g_mutex);
    g_file = Disk::Open(path, FILE_APPEND_DATA, OPEN_ALWAYS);
}

void LogFile::Close()
{
    const std::lock_guard lock(g_mutex);
    g_file.reset();
    g_setSecrets.clear();
}
