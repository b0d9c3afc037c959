#pragma once

#include <hublink/DataReport.h>

// The client's side of Util::DataReport.
namespace Reports
{
// What has been counted and not yet sent; 0 when no codec is registered for the report.
HUBLINK_API DWORD GetCount(DWORD dwReportId, LPCWSTR pszCounter);

// Sends each report that has counted something, and starts it from zero.
void Flush();
} // namespace Reports
