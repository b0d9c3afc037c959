#include "Diagnostics.h"

#include "HttpTransfer.h"
#include "UiLoop.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace
{
std::mutex g_objectsMutex;
std::unordered_map<const std::type_info*, int> g_mapLiveObjects;

// Recursive, because a rule may itself call the host.
std::recursive_mutex g_ruleMutex;
std::function<bool(Diagnostics::Call, LPCWSTR)> g_failureRule;

std::string ClassNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> pszName(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return pszName ? pszName.get() : type.name();
}
} // namespace

void Diagnostics::OnObjectCreated(const std::type_info& type)
{
    const std::lock_guard lock(g_objectsMutex);
    ++g_mapLiveObjects[&type];
}

void Diagnostics::OnObjectDestroyed(const std::type_info& type)
{
    const std::lock_guard lock(g_objectsMutex);
    --g_mapLiveObjects[&type];
}

std::vector<std::string> Diagnostics::GetLiveObjects()
{
    const std::lock_guard lock(g_objectsMutex);
    std::vector<std::string> vecLines;
    for (const auto& [pType, nCount] : g_mapLiveObjects)
    {
        if (nCount != 0)
            vecLines.push_back(ClassNameOf(*pType) + " x " + std::to_string(nCount));
    }
    std::ranges::sort(vecLines);
    return vecLines;
}

size_t Diagnostics::GetTimerCount()
{
    return CUiLoop::Get().GetTimerCount();
}

size_t Diagnostics::GetTransferCount()
{
    return CHttpTransfer::CountUnderWay();
}

void Diagnostics::UseManualClock()
{
    CUiLoop::Get().UseManualClock();
}

void Diagnostics::AdvanceClock(DWORD dwMilliseconds)
{
    CUiLoop::Get().AdvanceClock(dwMilliseconds);
}

bool Diagnostics::ShouldFail(Call call, LPCWSTR pszDetail)
{
    const std::lock_guard lock(g_ruleMutex);
    return g_failureRule && g_failureRule(call, pszDetail ? pszDetail : L"");
}

void Diagnostics::SetFailureRule(std::function<bool(Call call, LPCWSTR pszDetail)> rule)
{
    const std::lock_guard lock(g_ruleMutex);
    g_failureRule = std::move(rule);
}
