#pragma once

#include "common/HostObject.h"

#include <hublink/DataReport.h>
#include <plugin/Listeners.h>

// Collects the plug-in's data reports, and the news that it has started, in the log.
class CReportLog : public CComImplements<IReportListener, IPluginStartupListener, IDataReportService>
{
public:
    STDMETHODIMP OnReport(LPCWSTR pszReportId) override;
    STDMETHODIMP OnPluginStartup(BSTR bsPluginName) override;
};
