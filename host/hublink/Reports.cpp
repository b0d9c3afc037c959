#include "Reports.h"

#include "Login.h"

#include <basekit/DataReaders.h>

namespace
{
struct Report
{
    WORD wVersion;
    CComPtr<IZKDataReportCodecExt> spCodec;

    // Null while nothing has been counted.
    CComPtr<IZKData> spCounters;
};

std::map<DWORD, Report> g_mapReports;

void Send(DWORD dwReportId, Report& report)
{
    const CComPtr<IZKData> spCounters = std::move(report.spCounters);
    CLogin* pLogin = CLogin::Current();
    CZKBuffer bufCounters;
    if (!spCounters || !pLogin || FAILED(report.spCodec->CodecTLV(spCounters, &bufCounters)))
        return;

    CZKCommPack body;
    body.AddDWord(dwReportId);
    body.AddWord(report.wVersion);
    body.AddBytes(bufCounters);
    pLogin->GetConnection().Send(PacketKind::Report, body);
}
} // namespace

DWORD Reports::GetCount(DWORD dwReportId, LPCWSTR pszCounter)
{
    const auto it = g_mapReports.find(dwReportId);
    return it != g_mapReports.end() ? ReadDWord(it->second.spCounters, pszCounter) : 0;
}

void Reports::Flush()
{
    for (auto& [dwReportId, report] : g_mapReports)
        Send(dwReportId, report);
}

BOOL Util::DataReport::RegisterCodec(DWORD dwReportId, WORD wVersion, IZKDataReportCodecExt* pCodec)
{
    return pCodec && g_mapReports.try_emplace(dwReportId, Report{wVersion, pCodec}).second;
}

void Util::DataReport::UnRegisterCodec(IZKDataReportCodecExt* pCodec)
{
    for (auto& [dwReportId, report] : g_mapReports)
    {
        if (report.spCodec == pCodec)
            Send(dwReportId, report);
    }
    std::erase_if(g_mapReports, [pCodec](const auto& entry) { return entry.second.spCodec == pCodec; });
}

void Util::DataReport::IncHelper(DWORD dwReportId, LPCWSTR pszCounter, DWORD dwAmount)
{
    const auto it = g_mapReports.find(dwReportId);
    if (it == g_mapReports.end() || !pszCounter)
        return;

    CComPtr<IZKData>& spCounters = it->second.spCounters;
    if (!spCounters)
        spCounters = Data::CreateZKData();
    spCounters->SetDWord(pszCounter, ReadDWord(spCounters, pszCounter) + dwAmount);
}
