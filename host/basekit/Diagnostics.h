#pragma once

#include <basekit/Api.h>
#include <basekit/Text.h>

#include <functional>
#include <typeinfo>
#include <vector>

// The seams through which tests watch and steer the host.
namespace Diagnostics
{
// Any thread may call these.
BASEKIT_API void OnObjectCreated(const std::type_info& type);
BASEKIT_API void OnObjectDestroyed(const std::type_info& type);

// One line for each class of the host that has live objects: "CButton x 2".
BASEKIT_API std::vector<std::string> GetLiveObjects();

// Time-outs and intervals that are pending.
BASEKIT_API size_t GetTimerCount();

// HTTP transfers whose completion is still to be told.
BASEKIT_API size_t GetTransferCount();

// Until the runtime shuts down, timers follow AdvanceClock and not the real clock.
BASEKIT_API void UseManualClock();

// Fires, in order, each timer that falls due, and runs until idle after each.
BASEKIT_API void AdvanceClock(DWORD dwMilliseconds);

enum class Call
{
    GetService,   // detail: the interface id, in braces
    CreateObject, // detail: the class key in braces, or the layout reference
    File,         // detail: the operation's name, a blank and its path
    Send,         // detail: the command number, as "0x160"
    Transfer,     // detail: the URL
};

// Each host call of the kinds above asks first whether it is to fail.
BASEKIT_API bool ShouldFail(Call call, LPCWSTR pszDetail);
BASEKIT_API void SetFailureRule(std::function<bool(Call call, LPCWSTR pszDetail)> rule);
} // namespace Diagnostics
