/*
 * Turns the paths that callers write into plain Windows paths, replacing an alias such as
 * "UserData:" by its folder. An unknown alias, or a relative part that could leave the alias's
 * folder, gives an empty path, which is how callers learn of the refusal. The aliases lie in one
 * map behind a mutex, with their folders already resolved.
 */
#include "Paths.h"

#include "Diagnostics.h"

#include <basekit/DeviceNames.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <ranges>

namespace
{
constexpr std::wstring_view kRootAlias = L"OSRoot:";

std::mutex g_mutex;
std::map<std::wstring, std::wstring, std::less<>> g_mapAliases;

bool IsOrdinaryName(std::wstring_view name)
{
    // Empty names come from a leading or trailing backslash, as in "a\", and change nothing in the
    // path.
    if (name.empty() || name == L".")
        return true;

    // The first test refuses names made only of dots and spaces, ".." among them. The colon rules
    // out drives and file streams.
    return name.find_first_not_of(L". ") != name.npos && name.find_first_of(L":*?\"<>|") == name.npos &&
           std::ranges::none_of(name, [](wchar_t ch) { return ch < L' '; }) && !IsDeviceName(name);
}
} // namespace

void Paths::DefineAlias(LPCWSTR pszAlias, LPCWSTR pszFolder)
{
    // Must happen before the lock, because Resolve may take the same mutex, which is not
    // recursive.
    std::wstring folder = Resolve(pszFolder);
    const std::lock_guard lock(g_mutex);
    if (pszAlias && !folder.empty())
        g_mapAliases[pszAlias] = std::move(folder);
}

void Paths::ForgetAliases()
{
    const std::lock_guard lock(g_mutex);
    g_mapAliases.clear();
}

std::wstring Paths::Resolve(LPCWSTR pszPath)
{
    const std::wstring_view path = pszPath ? pszPath : L"";
    // What follows this prefix is only normalized, not checked: "OSRoot:C:/a" gives "C:\a".
    if (path.starts_with(kRootAlias))
        return Normalize(path.substr(kRootAlias.size()));

    const size_t nColon = path.find_first_of(L":\\/");
    // An alias has at least two characters before its colon, so "C:\a" stays a drive path. A colon
    // after a slash doesn't count either.
    const bool bHasAlias = nColon != path.npos && nColon > 1 && path[nColon] == L':';
    if (!bHasAlias)
        return Normalize(path);

    const std::wstring_view relative = path.substr(nColon + 1);
    const std::lock_guard lock(g_mutex);
    // The key includes the colon: in "UserData:a/b" it is found at 8, so the key has 9 characters
    // and "a/b" is left.
    const auto it = g_mapAliases.find(path.substr(0, nColon + 1));
    if (it == g_mapAliases.end() || !StaysInside(relative))
        return {};
    return Normalize((it->second + L'\\').append(relative));
}

std::wstring Paths::ResolveFor(LPCWSTR pszOperation, LPCWSTR pszPath)
{
    if (!pszPath || Diagnostics::ShouldFail(Diagnostics::Call::File, CZKStringW(pszOperation) + L" " + pszPath))
        return {};
    return Resolve(pszPath);
}

bool Paths::StaysInside(std::wstring_view relative)
{
    const std::wstring path = Normalize(relative);
    return std::ranges::all_of(std::views::split(path, L'\\'), [](const auto& name) {
        return IsOrdinaryName({name.begin(), name.end()});
    });
}

std::wstring Paths::Normalize(std::wstring_view path)
{
    std::wstring plain;
    for (const wchar_t ch : path)
    {
        if (ch != L'/' && ch != L'\\')
            plain += ch;
        else if (plain.size() == 1 || !plain.ends_with(L'\\')) // a network path begins with two
            plain += L'\\';
    }
    return plain;
}
