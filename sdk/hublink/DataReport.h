#pragma once

#include <basekit/Data.h>
#include <hublink/Api.h>

// The host offers this service while it collects data reports.
DECLARE_UUID(IDataReportService, "0212E1B9-1375-43CF-B09F-1BE104F05BE3");
struct IDataReportService : IUnknown
{
};

DECLARE_UUID(IZKDataReportCodecExt, "35469066-112F-4CFC-9B97-87D453DE3067");
struct IZKDataReportCodecExt : IUnknown
{
    // Codes one report's counters, given as a tree of name and count, as a list of tag, length and value.
    STDMETHOD(CodecTLV)(IZKData* pCounters, CZKBuffer* pbufReport) = 0;
};

class HUBLINK_API CZKDataReportCodecBase : public IZKDataReportCodecExt
{
public:
    STDMETHODIMP CodecTLV(IZKData* pCounters, CZKBuffer* pbufReport) override;

protected:
    virtual ~CZKDataReportCodecBase();

    // Calls CodeWord for each of the report's counters, in order.
    virtual void DeclareFields(DWORD dwReserved) = 0;
    void CodeWord(BYTE cTag, LPCWSTR pszCounter);

private:
    IZKData* m_pCounters = nullptr;
    CZKBuffer* m_pbufReport = nullptr;
};

namespace Util::DataReport
{
HUBLINK_API BOOL RegisterCodec(DWORD dwReportId, WORD wVersion, IZKDataReportCodecExt* pCodec);

// What has been counted goes to the server before the codec is let go.
HUBLINK_API void UnRegisterCodec(IZKDataReportCodecExt* pCodec);
HUBLINK_API void IncHelper(DWORD dwReportId, LPCWSTR pszCounter, DWORD dwAmount);
} // namespace Util::DataReport
