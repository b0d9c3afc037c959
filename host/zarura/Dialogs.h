#pragma once

#include <plugin/PluginHost.h>
#include <zarura/ZARura.h>

#include <functional>

// The client's side of the message boxes, pages and membership prompts.
namespace Dialogs
{
struct Page
{
    // As the caller gave it, without the tag.
    CZKStringW strUrl;
    int nModifyLevel = 0;
    CZKStringW strTag;
    bool bInClient = false;

    // Only a page in a window of its own has these.
    SIZE size{};
    CZKStringW strTitle;
    CZKStringW strIcon;
};

// The client's opener for Pages::SetOpener.
ZARURA_API BOOL OpenPageInClient(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag);

// Sees each page as it is opened.
ZARURA_API void SetPageObserver(std::function<void(const Page&)> observer);

// Its links report to the host's IReportListener sinks.
ZARURA_API CComPtr<IHostObjectA> CreateMembershipPrompt(IPluginHost* pHost);

// The frames that are open, oldest first. They are named "MessageBox", "Page" and "MembershipPrompt".
ZARURA_API std::vector<CComPtr<IHVFrame>> GetOpenFrames();

// The client calls it before it shuts the libraries down.
ZARURA_API void CloseAll();
} // namespace Dialogs
