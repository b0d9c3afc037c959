#include "AdornTSFetcher.h"

#include "AdornCSCodec.h"
#include "AdornTypes.h"
#include "Broadcast.h"
#include "Logging.h"

namespace
{
constexpr size_t kMaxUinsPerRequest = 100;

constexpr LPCWSTR kReportFetched = L"B919644B-4F49-49B1-8ACA-611EE9AEF554";
constexpr LPCWSTR kReportRefused = L"59BAAAD6-8BA6-4AE5-8457-3B597A5E0A93";
constexpr LPCWSTR kReportTimedOut = L"396DFE76-6F38-4A14-835B-6877B67F3166";
} // namespace

CAdornTSFetcher::CAdornTSFetcher()
{
    m_replySink->SetHandler<&ICSReplyEvents::OnRecvReply>(&CAdornTSFetcher::OnCSResponse);
    m_replySink->SetHandler<&ICSReplyEvents::OnTimeout>(&CAdornTSFetcher::OnTimeout);
}

BOOL CAdornTSFetcher::FetchTS(std::span<const DWORD> uins)
{
    if (uins.empty())
        return FALSE;

    long nPackets = 0;
    for (size_t nFirst = 0; nFirst < uins.size(); nFirst += kMaxUinsPerRequest, ++nPackets)
    {
        if (FAILED(SendRequest(uins.subspan(nFirst, std::min(kMaxUinsPerRequest, uins.size() - nFirst)))))
            LOG_ERROR(kTagAdornment, L"SendUDPPackage Failed");
    }

    LOG_FLOW(kTagAdornment, L"[TS_FETCHER] FetchTS for uin list, package number: %ld", nPackets);
    return TRUE;
}

BOOL CAdornTSFetcher::FetchTS(DWORD dwUin)
{
    if (IsRequested(dwUin))
        return TRUE;

    LOG_FLOW(kTagAdornment, L"[TS_FETCHER] FetchTS for single uin: %lu", dwUin);
    return SendRequest({&dwUin, 1}) == S_OK;
}

AdornStamps CAdornTSFetcher::ConvertTSArray(IZKArray* pItems)
{
    AdornStamps mapStamps;
    for (IZKData* pItem : DataItemsOf(pItems))
        mapStamps[ReadDWord(pItem, kKeyUin)] = ReadDWord(pItem, kKeyStamp);
    return mapStamps;
}

HRESULT CAdornTSFetcher::SendRequest(std::span<const DWORD> uins)
{
    if (uins.empty() || uins.size() > kMaxUinsPerRequest)
        return E_INVALIDARG;

    const CComPtr<IZKData> spRequest = CreateRequest(kCmdAdornment, AdornSubCmd_TimeStamps);
    const CComPtr<IZKArray> spUins = Util::Data::CreateZKArray();
    if (!spRequest || !spUins)
        return E_FAIL;

    for (const DWORD dwUin : uins)
        spUins->AddDWord(dwUin);
    spRequest->SetArray(kKeyUins, spUins);

    RETURN_IF_FAILED(SendCommand(spRequest, CAdornCSCodec::Create, m_replySink));
    m_setRequested.insert(uins.begin(), uins.end());
    return S_OK;
}

HRESULT CAdornTSFetcher::OnCSResponse(IZKData* pReply, IZKData*)
{
    if (!pReply)
        return E_INVALIDARG;
    if (ReadByte(pReply, kKeySubCmd, kNoSubCmd) != AdornSubCmd_TimeStamps)
        return E_FAIL;

    if (ReadByte(pReply, kKeyResult, kNoResult) != 0)
    {
        OnReport(kReportRefused);
        LOG_ERROR(kTagAdornment, L"CAdornTSFetcher:: CS response error in return value, error code: %lu",
                  ReadDWord(pReply, kKeyErrorCode));
        return E_FAIL;
    }

    const CComPtr<IZKArray> spItems = ReadArray(pReply, kKeyStamps);
    if (!spItems)
    {
        LOG_ERROR(kTagAdornment, L"CAdornTSFetcher:: CS response error in buffer content, time: %lu", GetTickCount());
        return E_FAIL;
    }

    OnReport(kReportFetched);
    if (m_pOwner)
        m_pOwner->OnTSCallback(ConvertTSArray(spItems));
    return S_OK;
}

HRESULT CAdornTSFetcher::OnTimeout(IZKData*)
{
    LOG_FLOW(kTagAdornment, L"[TS_ERROR] CS timeout, time: %lu", GetTickCount());
    OnReport(kReportTimedOut);
    return S_OK;
}
