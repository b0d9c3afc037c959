/*
 * Encodes counters as fields of tag, length and value. CodecTLV sets the source and the target for
 * the duration of DeclareFields, and CodeWord appends to that target.
 */
#include <hublink/DataReport.h>

#include <basekit/CmdCodec.h>
#include <basekit/DataReaders.h>

#include <algorithm>

CZKDataReportCodecBase::~CZKDataReportCodecBase() = default;

HRESULT CZKDataReportCodecBase::CodecTLV(IZKData* pCounters, CZKBuffer* pbufReport)
{
    if (!pCounters || !pbufReport)
        return E_POINTER;

    pbufReport->clear();
    m_pCounters = pCounters;
    m_pbufReport = pbufReport;
    DeclareFields(0);
    m_pCounters = nullptr;
    m_pbufReport = nullptr;
    return S_OK;
}

void CZKDataReportCodecBase::CodeWord(BYTE cTag, LPCWSTR pszCounter)
{
    // Outside a CodecTLV run there is no target, and the call does nothing.
    if (!m_pbufReport)
        return;

    CZKCommPack field;
    field.AddByte(cTag);
    field.AddWord(sizeof(WORD));
    // Larger counters are capped instead of wrapping: 70,000 is written as 65,535, not as 4,464.
    field.AddWord(static_cast<WORD>(std::min<DWORD>(ReadDWord(m_pCounters, pszCounter), MAXWORD)));
    std::ranges::copy(field.GetBufferOut(), std::back_inserter(*m_pbufReport));
}
