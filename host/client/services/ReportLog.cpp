#include "ReportLog.h"

#include "basekit/HostLog.h"

STDMETHODIMP CReportLog::OnReport(LPCWSTR pszReportId)
{
    HostLog::Write(kLogLevelFlow, L"Report", L"%s", pszReportId);
    return S_OK;
}

STDMETHODIMP CReportLog::OnPluginStartup(BSTR bsPluginName)
{
    HostLog::Write(kLogLevelFlow, L"Client", L"Plug-in started: %s", CZKStringW(bsPluginName).GetString());
    return S_OK;
}
