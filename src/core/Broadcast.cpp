#include "Broadcast.h"

CZKStringW GetEventName(std::wstring_view callText)
{
    return callText.substr(0, callText.find(L'('));
}

void OnReport(LPCWSTR pszReportId)
{
    BROADCAST(IReportListener, OnReport(pszReportId));
}
