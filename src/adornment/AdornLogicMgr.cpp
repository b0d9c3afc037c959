#include "AdornLogicMgr.h"

#include "AdornAccess.h"
#include "AdornData.h"
#include "AdornHelper.h"
#include "CreateComObject.h"

using namespace AdornHelper;

namespace
{
CComPtr<IZKData> CreateFlagEventFilter()
{
    CComPtr<IZKData> spFilter = Util::Data::CreateZKData();
    for (const LPCWSTR pszKind : {L"3", L"4", L"2"})
    {
        CComPtr<IZKData> spEntry;
        if (spFilter && SUCCEEDED(spFilter->AddChildData(L"info", &spEntry)))
            spEntry->SetStr(L"type", pszKind);
    }
    return spFilter;
}

HRESULT HandOut(IAdornData* pRecord, IAdornData** ppRecord)
{
    CComPtr(pRecord).CopyTo(ppRecord);
    return pRecord ? S_OK : E_FAIL;
}
} // namespace

CAdornLogicMgr::CAdornLogicMgr()
{
    m_replySink->SetHandler<&ICSReplyEvents::OnRecvReply>(&CAdornLogicMgr::OnRecvReply);
    m_replySink->SetHandler<&ICSReplyEvents::OnTimeout>(&CAdornLogicMgr::OnTimeout);
    m_sysMsgSink->SetHandler<&ISysMsgEvents::OnSysMsg>(&CAdornLogicMgr::OnSysMsg);
    m_asyncSink->SetHandler<&IZKAsyncCallback::OnAsyncCallback>(&CAdornLogicMgr::CallExtensions);
    m_contactSink->SetHandler<&IIMContactEvents::OnVASFlagUpdate>(&CAdornLogicMgr::OnVASFlagUpdate);
    m_contactSink->SetHandler<&IIMContactEvents::OnAllIMContactInfoUpdatedEvt>(
        &CAdornLogicMgr::OnAllIMContactInfoUpdatedEvt);
    m_contactFlagSink->SetHandler<&IIMContactFlagEvents::OnIMContactFlagFinish>(&CAdornLogicMgr::OnIMContactFlagFinish);
    m_timerSink->SetHandler<&IZKTimerCallback::OnTimer>(&CAdornLogicMgr::OnTimer);

    RegisterWithHost(__uuidof(IIMContactEvents), GUID_NULL, WatchContactFlags(), m_contactSink);
    RegisterWithHost(__uuidof(IIMContactFlagEvents), GUID_NULL, CreateFlagEventFilter(), m_contactFlagSink);
}

CAdornLogicMgr::~CAdornLogicMgr()
{
    UnregisterFromHost(__uuidof(IIMContactEvents), m_contactSink);
    UnregisterFromHost(__uuidof(IIMContactFlagEvents), m_contactFlagSink);
    ClearHandlers(m_sysMsgSink, m_contactSink, m_replySink, m_asyncSink, m_contactFlagSink, m_timerSink);
}

STDMETHODIMP CAdornLogicMgr::Initialize()
{
    LOG_FLOW(kTagAdornment, L"Adorn Logic Manager has started up");
    if (!IsAdornmentOn())
        return S_FALSE;

    m_tsFetcher.SetCallback(this);
    m_urlFetcher.SetOwner(this);
    m_dataFetcher.SetCallback(this);
    return FetchAllTSIfLoggedIn();
}

STDMETHODIMP CAdornLogicMgr::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    return OfferSinks(pointId, ppSink, E_FAIL, {{__uuidof(ISysMsgEvents), m_sysMsgSink}});
}

CComPtr<IZKData> CAdornLogicMgr::WatchContactFlags()
{
    static constexpr DWORD kKind = kContactKindVas;
    CComPtr<IContactEventService> spEvents;
    CComPtr<IZKData> spFilter;
    if (GetContactEventService(&spEvents))
        spEvents->CreateEventFilter(1, &kKind, 0, nullptr, 1, &kKind, &spFilter);
    return spFilter;
}

STDMETHODIMP CAdornLogicMgr::GetAdornData(DWORD dwUin, IAdornData** ppRecord)
{
    return dwUin != 0 && ppRecord ? HandOut(FindRecord(dwUin), ppRecord) : E_INVALIDARG;
}

STDMETHODIMP CAdornLogicMgr::EnsureAdornData(DWORD dwUin, IAdornData** ppRecord)
{
    return dwUin != 0 && ppRecord ? HandOut(EnsureRecord(dwUin), ppRecord) : E_INVALIDARG;
}

STDMETHODIMP CAdornLogicMgr::SetAdornHidden(DWORD dwUin, BOOL bHidden)
{
    if (!IsAdornUser(dwUin))
        return E_ACCESSDENIED;

    IAdornData* pRecord = EnsureRecord(dwUin);
    return pRecord ? pRecord->SetHidden(bHidden) : E_FAIL;
}

STDMETHODIMP CAdornLogicMgr::GetAdornHidden(DWORD dwUin, BOOL* pbHidden)
{
    if (!pbHidden)
        return E_INVALIDARG;
    if (!IsAdornUser(dwUin))
        return E_ACCESSDENIED;
    if (IAdornData* pRecord = EnsureRecord(dwUin))
        return pRecord->GetHidden(pbHidden);

    *pbHidden = TRUE;
    return E_FAIL;
}

IAdornData* CAdornLogicMgr::FindRecord(DWORD dwUin) const
{
    const auto it = m_mapAdornData.find(dwUin);
    return it != m_mapAdornData.end() ? it->second.Get() : nullptr;
}

IAdornData* CAdornLogicMgr::EnsureRecord(DWORD dwUin)
{
    if (IAdornData* pRecord = FindRecord(dwUin))
        return pRecord;

    CComPtr<CComObject<CAdornData>> spRecord;
    if (!CreateComObject(&spRecord) || FAILED(spRecord->Init(dwUin)))
        return nullptr;
    return m_mapAdornData[dwUin] = spRecord;
}

void CAdornLogicMgr::ClearAdornData(DWORD dwUin)
{
    IAdornData* pRecord = FindRecord(dwUin);
    if (!pRecord)
        return;

    pRecord->SetLocalTS(0);
    for (const BYTE cType : {AdornType_Chat, AdornType_InfoCard, AdornType_MiniCard, AdornType_Skin})
        StoreFileItem(pRecord, {cType});
}
