#include "AdornLogicMgr.h"

#include "AdornAccess.h"
#include "AdornCSCodec.h"
#include "AdornData.h"
#include "AdornHelper.h"
#include "AdornSysMsgCodec.h"
#include "CreateComObject.h"
#include "OwnSkin.h"
#include "OwnUser.h"

#include <basekit/Convert.h>

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

namespace
{
constexpr UINT kCallExtensionsId = 101;

constexpr DWORD kFetchAllDelayMs = 3000;
constexpr UINT kTimerAfterFlags = 1;
constexpr UINT kTimerAfterInfo = 2;

constexpr DWORD kErrorAlreadyInUse = 35;

constexpr LPCWSTR kReportChanged = L"7CE6D78D-7213-4EB5-97F9-13BC0060F861";
constexpr LPCWSTR kReportChangeRefused = L"1B8BE546-CEE3-4FAB-8DDC-BCA8E00B4D81";

// Tells a run of the tasks that another is under way further up the stack.
class AdornReentryGuard
{
public:
    AdornReentryGuard() { ++s_nDepth; }
    AdornReentryGuard(const AdornReentryGuard&) = delete;
    AdornReentryGuard& operator=(const AdornReentryGuard&) = delete;
    ~AdornReentryGuard() { --s_nDepth; }

    bool IsNested() const { return s_nDepth > 1; }

private:
    static inline int s_nDepth = 0;
};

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

CComPtr<IZKData> CreateOwnRequest(AdornSubCmd subCmd)
{
    CComPtr<IZKData> spRequest = CreateRequest(kCmdAdornment, subCmd);
    if (spRequest)
        spRequest->SetDWord(kKeyUin, GetSelfUin());
    return spRequest;
}

void StoreFileItem(IAdornData* pRecord, const AdornFileItem& item)
{
    pRecord->SetFileId(item.type, item.file_id.GetBSTR());
    pRecord->SetFileUrl(item.type, item.file_url.GetBSTR());
}

// S_FALSE when the record names all the chosen adornments already.
HRESULT DiffersFromRecord(IZKArray* pChoices, IAdornData* pRecord)
{
    for (IZKData* pChoice : DataItemsOf(pChoices))
    {
        DWORD dwId = 0;
        BYTE cType = 0;
        if (FAILED(pChoice->GetDWord(kKeyAdornId, &dwId)) || FAILED(pChoice->GetByte(kKeyAdornType, &cType)))
            return E_INVALIDARG;
        if (ReadFileId(pRecord, cType) != DWordToStr(dwId))
            return S_OK;
    }
    return ReadAdornState(pRecord).dwVersion == kVersionPictures ? S_FALSE : S_OK;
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

// Records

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

// Tasks

STDMETHODIMP CAdornLogicMgr::GetAdornment(DWORD dwUin, BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid)
{
    LOG_FLOW(kTagAdornment, L"%lu - GetAdornment Type: %lu, Time: %lu", dwUin, cType, GetTickCount());
    if (dwUin == 0 || !IsValidAdornType(cType) || !pbsPicture || !pbHasGrid)
        return E_INVALIDARG;
    if (cType == AdornType_Skin && dwUin != GetSelfUin())
        return E_INVALIDARG;
    if (!IsAdornUser(dwUin))
        return ADORN_E_NONE;

    const AdornFetchTask task{dwUin, cType};
    const CalcResult result = LogCalcResult(task, CalcFetchTask(task));
    if (result == CALC_RET_UNKNOW_ERROR)
        return E_FAIL;
    if (result == CALC_RET_NO_ADORNMENT)
        return ADORN_E_NONE;

    if (result != CALC_RET_ADORN_EXISTS)
    {
        AddFetchTask(task);
        ProcessTasks();
        return ADORN_E_FETCHING;
    }

    const HRESULT hr = FindRecord(dwUin)->GetAdornInfo(cType, pbsPicture, pbHasGrid, pGrid);
    if (FAILED(hr))
        LOG_ERROR(kTagAdornment, L"%lu - Serious error, GetAdornInfo() return E_FAIL", dwUin);
    return hr;
}

CAdornLogicMgr::CalcResult CAdornLogicMgr::CalcFetchTask(const AdornFetchTask& task)
{
    const auto [dwUin, cType] = task;
    if (dwUin == 0 || !IsValidAdornType(cType))
        return CALC_RET_UNKNOW_ERROR;

    IAdornData* pRecord = EnsureRecord(dwUin);
    if (!pRecord)
    {
        LOG_ERROR(kTagAdornment, L"%lu - Serious error, CalcFetchTask() failed at GetAdornData() function", dwUin);
        return CALC_RET_UNKNOW_ERROR;
    }

    const AdornState state = ReadAdornState(pRecord);
    if (!IsValidAdornId(state.dwServerTS))
    {
        LOG_FLOW(kTagAdornment, L"[ERROR] %lu - Server TS is unhealthy, current value is %lu", dwUin, state.dwServerTS);
        return m_tsFetcher.IsRequested(dwUin) ? CALC_RET_NO_ADORNMENT : CALC_RET_NEED_FETCH_TS;
    }
    if (!state.IsCurrent())
    {
        LOG_FLOW(kTagAdornment, L"[TIMESTAMP] %lu - Server TS is %lu, Local TS is %lu", dwUin, state.dwServerTS,
                 state.dwLocalTS);
        return CALC_RET_NEED_FETCH_URL;
    }

    // The client shows the user's own skin by itself; a contact's is drawn from the record.
    if (state.IsSkin() && IsClientSkin(state.dwSkinKind))
        return IsSelf(dwUin) ? CALC_RET_UNKNOW_ERROR : CALC_RET_ADORN_EXISTS;
    if (state.IsSkin() && IsSelf(dwUin) && cType != AdornType_CustomSkin)
        return CALC_RET_UNKNOW_ERROR;
    if (state.dwVersion == kVersionPictures && cType == AdornType_CustomSkin)
        return CALC_RET_NO_ADORNMENT;

    BOOL bReady = FALSE;
    pRecord->IsPictureReady(cType, &bReady);
    return bReady ? CALC_RET_ADORN_EXISTS : CALC_RET_NEED_FETCH_DATA;
}

CAdornLogicMgr::CalcResult CAdornLogicMgr::LogCalcResult(const AdornFetchTask& task, CalcResult result)
{
    static constexpr LPCWSTR kNames[] = {L"CALC_RET_UNKNOW_ERROR",   L"CALC_RET_NO_ADORNMENT",
                                         L"CALC_RET_ADORN_EXISTS",   L"CALC_RET_NEED_FETCH_TS",
                                         L"CALC_RET_NEED_FETCH_URL", L"CALC_RET_NEED_FETCH_DATA"};
    LOG_FLOW(kTagAdornment, L"[CALC-] %lu - CalcFetchTask() Type: %lu, result: %s", task.dwUin, task.cType,
             kNames[result]);
    return result;
}

void CAdornLogicMgr::AddFetchTask(const AdornFetchTask& task)
{
    if (task.dwUin == 0)
        return;

    m_setTasks.insert(task);
    LOG_FLOW(kTagAdornment, L"[FLOW-] %lu - AddFetchTask(), AdornUin: %lu - AdornType: %lu", task.dwUin, task.dwUin,
             task.cType);
}

void CAdornLogicMgr::AddOwnTasks()
{
    for (BYTE cType = 0; cType < AdornType_Count; ++cType)
        AddFetchTask({GetSelfUin(), cType});
}

// A task whose step is under way stays, to be decided again in the run that the fetcher's callback starts.
void CAdornLogicMgr::ProcessTasks()
{
    const AdornReentryGuard guard;
    if (guard.IsNested())
        return;

    DumpTasks();
    std::erase_if(m_setTasks, [this](const AdornFetchTask& task) {
        if (!EnsureRecord(task.dwUin))
            return false;

        const CalcResult result = LogCalcResult(task, CalcFetchTask(task));
        if (result == CALC_RET_ADORN_EXISTS)
            m_vecCallExt.push_back(task);
        return !StartStep(task, result);
    });

    if (m_vecCallExt.empty())
        return;

    LOG_FLOW(kTagAdornment, L"[VEC-CALLEXT-] Need call extension, vector size: %lu",
             static_cast<DWORD>(m_vecCallExt.size()));
    ZKTimer::EraseAsyncCallback(m_asyncSink, kCallExtensionsId);
    ZKTimer::SetAsyncCallback(m_asyncSink, kCallExtensionsId);
}

void CAdornLogicMgr::DumpTasks() const
{
    if (m_setTasks.empty())
        return;

    LOG_FLOW(kTagAdornment, L"                                     ");
    LOG_FLOW(kTagAdornment, L">> task queue -----------------------");
    for (const AdornFetchTask& task : m_setTasks)
        LOG_FLOW(kTagAdornment, L"  <-- uin: %lu  -- type %lu -->", task.dwUin, task.cType);
    LOG_FLOW(kTagAdornment, L"<< task queue -----------------------");
}

BOOL CAdornLogicMgr::StartStep(const AdornFetchTask& task, CalcResult step)
{
    switch (step)
    {
    case CALC_RET_NEED_FETCH_TS:
        return m_tsFetcher.FetchTS(task.dwUin);
    case CALC_RET_NEED_FETCH_URL:
        return m_urlFetcher.AddTask(task.dwUin);
    case CALC_RET_NEED_FETCH_DATA:
        return FetchData(task);
    default:
        return FALSE;
    }
}

BOOL CAdornLogicMgr::FetchData(const AdornFetchTask& task)
{
    IAdornData* pRecord = FindRecord(task.dwUin);
    AdornFileItem item{task.cType, ReadFileId(pRecord, task.cType)};
    pRecord->GetFileUrl(task.cType, item.file_url.Receive());
    if (IsValidAdornIdStr(item.file_id) && !item.file_url.IsEmpty())
        return m_dataFetcher.FetchData(item);

    LOG_ERROR(kTagAdornment, L"[ERROR] CAdornLogicMgr::FetchData failed in getting download url - UIN: %lu - TYPE: %lu",
              task.dwUin, task.cType);
    return FALSE;
}

HRESULT CAdornLogicMgr::CallExtensions(UINT uId)
{
    if (uId != kCallExtensionsId)
        return E_INVALIDARG;

    // By index and by value: a listener may finish further tasks.
    for (size_t i = 0; i < m_vecCallExt.size(); ++i) // NOLINT(modernize-loop-convert)
    {
        const auto [dwUin, cType] = m_vecCallExt[i];
        LOG_FLOW(kTagAdornment, L"[ASYNC-] %lu - CallExt::OnDataFetchedEvt(), AdornType: %lu", dwUin, cType);
        BROADCAST(IAdornChangeListener, OnDataFetchedEvt(dwUin, cType));
    }
    m_vecCallExt.clear();
    return S_OK;
}

// The one fetch of everybody's time stamps

CComPtr<IZKData> CAdornLogicMgr::WatchContactFlags()
{
    static constexpr DWORD kKind = kContactKindVas;
    CComPtr<IContactEventService> spEvents;
    CComPtr<IZKData> spFilter;
    if (GetContactEventService(&spEvents))
        spEvents->CreateEventFilter(1, &kKind, 0, nullptr, 1, &kKind, &spFilter);
    return spFilter;
}

HRESULT CAdornLogicMgr::FilterUin(std::vector<DWORD>& vecUins)
{
    vecUins.push_back(GetSelfUin());
    LOG_FLOW(kTagAdornment, L"[FLOW-] FilterUin() add self uin into fetch list!");

    const auto contacts = GetContactUins();
    if (!contacts)
        return E_FAIL;

    std::ranges::copy_if(*contacts, std::back_inserter(vecUins), IsAdornUser);
    return S_OK;
}

HRESULT CAdornLogicMgr::FetchAllTSIfLoggedIn()
{
    CComPtr<ILoginStatusService> spLogin;
    if (!GetLoginStatusService(&spLogin))
        return E_FAIL;

    int nStatus = -1;
    spLogin->GetLoginStatus(kLoginChannelMain, &nStatus);
    if (nStatus == kLoginStatusLoggedIn)
        FetchAllTS();
    return S_OK;
}

BOOL CAdornLogicMgr::FetchAllTS()
{
    LOG_FLOW(kTagNewSkin, L" CAdornLogicMgr::FetchAllTS---MaskFlag---是否漫游---0漫游1不漫游IsMaskFlagValid = %d",
             IsSelfMaskFlagSet(kMaskNoSkinRoaming));
    if (m_bTSFetched)
        return FALSE;

    LOG_FLOW(kTagAdornment, L"[FLOW-] %lu - Fetch All TS", GetSelfUin());
    std::vector<DWORD> vecUins;
    if (FAILED(FilterUin(vecUins)) || !m_tsFetcher.FetchTS(vecUins))
        return FALSE;

    m_bTSFetched = true;
    m_bFirstFetch = true;
    return TRUE;
}

HRESULT CAdornLogicMgr::OnAllIMContactInfoUpdatedEvt(DWORD dwKind, DWORD, DWORD dwSucceeded)
{
    if (dwKind != kContactKindVas || !dwSucceeded)
        return S_OK;

    m_bAllContactInfoUpdated = true;
    if (m_bContactFlagFinished)
    {
        LOG_FLOW(kTagNewSkin, L" CAdornLogicMgr::OnAllIMContactInfoUpdatedEvt");
        ZKTimer::SetTimeout(kFetchAllDelayMs, m_timerSink, kTimerAfterInfo);
    }
    return S_OK;
}

HRESULT CAdornLogicMgr::OnIMContactFlagFinish(BYTE cKind, UINT_PTR, UINT_PTR)
{
    if (cKind != kContactKindVas)
        return S_OK;

    m_bContactFlagFinished = true;
    if (m_bAllContactInfoUpdated)
    {
        LOG_FLOW(kTagNewSkin, L" CAdornLogicMgr::OnIMContactFlagFinish");
        ZKTimer::SetTimeout(kFetchAllDelayMs, m_timerSink, kTimerAfterFlags);
    }
    return S_OK;
}

HRESULT CAdornLogicMgr::OnTimer(UINT)
{
    FetchAllTS();
    return S_OK;
}

// News from the server and the fetchers

HRESULT CAdornLogicMgr::OnSysMsg(WORD wMessage, IUnknown* pSender, IZKBuffer* pBody)
{
    if ((wMessage != kPushAdornment && wMessage != kPushSkin) || !pSender || !pBody)
        return E_INVALIDARG;

    const CComPtr<IZKData> spPush = DecodePush(pBody, CAdornSysMsgCodec::Create);
    if (ReadByte(spPush, kKeySubCmd, kNoSubCmd) != kPushSubCmdStamp)
        return E_FAIL;

    const DWORD dwUin = ReadDWord(spPush, kKeyPushUin);
    const DWORD dwStamp = ReadDWord(spPush, kKeyPushStamp);
    LOG_FLOW(kTagAdornment, L"[MSG--] SysMsg come, uin: %lu, server ts:%lu", dwUin, dwStamp);
    OnTSCallback({{dwUin, dwStamp}});
    if (dwUin != GetSelfUin())
        BROADCAST(IAdornChangeListener, OnAdornChangeEvt(ChangeEvtType_CHANGE_NOTIFY, dwUin));
    return S_OK;
}

HRESULT CAdornLogicMgr::OnVASFlagUpdate(DWORD dwKind, DWORD dwUin)
{
    if (dwKind != kContactKindVas)
        return E_INVALIDARG;
    if (!m_bTSFetched)
    {
        LOG_FLOW(kTagAdornment, L"VASFLAG UPDATE EVENT, but TS has not been fetched, should be ignored");
        return E_ACCESSDENIED;
    }

    LOG_FLOW(kTagAdornment, L"[MSG--] %lu - VAS flag changed and call adorn changed extension", dwUin);
    if (dwUin == GetSelfUin())
    {
        AddOwnTasks();
        ProcessTasks();
    }
    else
    {
        BROADCAST(IAdornChangeListener, OnAdornChangeEvt(ChangeEvtType_CHANGE_NOTIFY, dwUin));
    }
    return S_OK;
}

HRESULT CAdornLogicMgr::OnTSCallback(const AdornStamps& mapStamps)
{
    if (mapStamps.empty())
        return E_INVALIDARG;

    for (const auto& [dwUin, dwStamp] : mapStamps)
    {
        IAdornData* pRecord = EnsureRecord(dwUin);
        if (!pRecord)
            continue;

        pRecord->SetServerTS(dwStamp);
        if (dwUin == GetSelfUin())
            HandleSelfTSChange(pRecord, dwStamp);
    }
    ProcessTasks();
    return S_OK;
}

void CAdornLogicMgr::HandleSelfTSChange(IAdornData* pOwn, DWORD dwStamp)
{
    if (!IsValidAdornId(dwStamp))
        return;

    const DWORD dwLocalTS = ReadAdornState(pOwn).dwLocalTS;
    if (dwLocalTS == dwStamp)
        return LOG_FLOW(kTagAdornment, L"[SELF-TS] Meaningless TS callback, current timestamp is: %lu", dwStamp);

    // Without roaming, what the user chose elsewhere is not taken over at login.
    const bool bRoaming = IsSkinRoaming();
    if (std::exchange(m_bFirstFetch, false) && !bRoaming)
        return LOG_FLOW(kTagNewSkin, L"CAdornLogicMgr::HandleSelfTSChange---第一次拉取，用户设置不漫游，则不拉取!");

    LOG_FLOW(kTagNewSkin, L"CAdornLogicMgr::HandleSelfTSChange---开始下载鸟!bIsManYou：%d---dwLocalTS:%d", bRoaming,
             dwLocalTS);
    LOG_FLOW(kTagAdornment, L"[SELF-TS] Add full task for self uin, current timestamp is: %lu", dwStamp);
    AddOwnTasks();
}

HRESULT CAdornLogicMgr::OnURLCallback(IZKData* pInfo, const std::vector<AdornFileItem>& vecItems)
{
    if (!pInfo)
        return E_FAIL;

    const DWORD dwUin = ReadDWord(pInfo, kKeyListUin);
    const DWORD dwVersion = ReadDWord(pInfo, kKeyListVersion);
    const DWORD dwSkinKind = ReadDWord(pInfo, kKeyListSkinKind);
    LOG_FLOW(kTagAdornment, L"[FLOW-] %lu - Url fetcher call back, vector size: %lu-----dwVersion;%lu", dwUin,
             static_cast<DWORD>(vecItems.size()), dwVersion);
    if (dwUin == 0)
        return E_INVALIDARG;

    IAdornData* pRecord = FindRecord(dwUin);
    if (!pRecord)
    {
        LOG_ERROR(kTagAdornment, L"%lu - Logic error, url fetcher can't find matched adorn data, time:%lu", dwUin,
                  GetTickCount());
        return E_FAIL;
    }

    for (const AdornFileItem& item : vecItems)
        StoreFileItem(pRecord, IsValidAdornIdStr(item.file_id) ? item : AdornFileItem{item.type});

    const DWORD dwStamp = ReadAdornState(pRecord).dwServerTS;
    pRecord->SetLocalTS(dwStamp);
    pRecord->SetVersion(dwVersion);
    pRecord->SetSkinType(dwSkinKind);
    LOG_FLOW(kTagAdornment, L"[FLOW-] %lu - Synchronize timestamp, ts: %lu", dwUin, dwStamp);

    // The window that is waiting asked before anyone knew that a custom skin is what it will have to show.
    if (!IsSelf(dwUin) && dwVersion == kVersionSkin && dwSkinKind == SkinKind_Custom)
        AddFetchTask({dwUin, AdornType_CustomSkin});

    if (IsSelf(dwUin) && dwSkinKind == SkinKind_Installed)
        RoamInstalledSkin(ReadFileId(pRecord, AdornType_CustomSkin));
    else if (IsSelf(dwUin) && dwSkinKind == SkinKind_Color)
        RoamColorSkin(ReadFileId(pRecord, AdornType_CustomSkin));
    else
        ProcessTasks();
    return S_OK;
}

// Several users may share the package, so every task is decided again.
HRESULT CAdornLogicMgr::OnDataFetched(const AdornFileItem& item)
{
    if (!IsValidAdornType(item.type) || item.file_id.IsEmpty() || item.file_url.IsEmpty())
        return E_INVALIDARG;

    LOG_FLOW(kTagAdornment, L"[FLOW-] Data fetcher call back, adorn_type : %lu, file_id: %s, download_url %s",
             item.type, item.file_id.GetString(), item.file_url.GetString());
    ProcessTasks();
    return S_OK;
}

// The user's own requests

STDMETHODIMP CAdornLogicMgr::ChangeAdornment(IZKArray* pItems, IAdornChangeResultEvents* pResultSink)
{
    if (CountOf(pItems) == 0 || !pResultSink)
        return E_INVALIDARG;

    IAdornData* pOwn = EnsureRecord(GetSelfUin());
    if (!pOwn)
    {
        LOG_ERROR(kTagAdornment, L"%lu - Serious error, GetAdornment() failed at GetAdornData() function",
                  GetSelfUin());
        return ADORN_E_NONE;
    }

    if (const HRESULT hr = DiffersFromRecord(pItems, pOwn); hr != S_OK)
        return hr;

    const CComPtr<IZKData> spRequest = CreateOwnRequest(AdornSubCmd_Change);
    if (spRequest)
        spRequest->SetArray(kKeyAdornments, pItems);
    RETURN_IF_FAILED(SendCommand(spRequest, CAdornCSCodec::Create, m_replySink));

    // Not before the send: a skin record must stay one when nothing went out.
    pOwn->SetVersion(kVersionPictures);
    m_spChangeResultSink = pResultSink;
    return S_OK;
}

STDMETHODIMP CAdornLogicMgr::SendSkin2Svr(IZKData* pSkin)
{
    const CComPtr<IZKData> spRequest = CreateOwnRequest(AdornSubCmd_SetSkin);
    if (!spRequest)
        return S_OK;

    const BYTE cKind = ReadByte(pSkin, L"cSkinType");
    if (cKind == SkinKind_Color)
    {
        spRequest->SetByte(kKeySkinKind, cKind);
        spRequest->SetDWord(kKeySkinColor, ReadDWord(pSkin, L"dwColor"));
    }
    else if (cKind == SkinKind_Installed)
    {
        const CZKStringA id = Util::Convert::Utf8FromWS(ReadStr(pSkin, L"strSkinID").View());
        spRequest->SetByte(kKeySkinKind, cKind);
        spRequest->SetWord(kKeySkinIdLength, static_cast<WORD>(id.size()));
        spRequest->SetBuffer(kKeySkinId, {id.begin(), id.end()});
    }
    SendCommand(spRequest, CAdornCSCodec::Create, m_replySink);
    return S_OK;
}

STDMETHODIMP CAdornLogicMgr::SendSkinShow2Svr(IZKData* pShow)
{
    const CComPtr<IZKData> spRequest = CreateOwnRequest(AdornSubCmd_ShowSkin);
    if (!pShow || !spRequest)
        return S_OK;

    const BOOL bShow = ReadBool(pShow, kKeyShowSkin, TRUE);
    spRequest->SetBool(kKeySkinShown, bShow);
    LOG_FLOW(kTagNewSkin, L"CAdornLogicMgr::SendSkinShow2Svr--0x6---CS给svr置位(是否好友可见) value:%d", bShow);
    SendCommand(spRequest, CAdornCSCodec::Create, m_replySink);
    return S_OK;
}

HRESULT CAdornLogicMgr::OnRecvReply(IZKData* pReply, IZKData*)
{
    const BYTE cSubCmd = ReadByte(pReply, kKeySubCmd, kNoSubCmd);
    if (cSubCmd == AdornSubCmd_SetSkin || cSubCmd == AdornSubCmd_ShowSkin)
    {
        LOG_FLOW(kTagNewSkin, L"CAdornLogicMgr::OnRecvReply--0x6,0x5收到回报");
        return S_OK;
    }

    bool bChanged = false;
    if (cSubCmd == AdornSubCmd_Change && ReadByte(pReply, kKeyResult, kNoResult) == 0)
    {
        bChanged = OnChangeAccepted(pReply);
    }
    else if (cSubCmd == AdornSubCmd_Change)
    {
        const DWORD dwError = ReadDWord(pReply, kKeyErrorCode);
        if (dwError == kErrorAlreadyInUse && m_spChangeResultSink)
            return TellChangeResult(kAdornChangeDone);

        OnReport(kReportChangeRefused);
        LOG_ERROR(kTagAdornment, L"Change adornment failed, error code: %lu", dwError);
    }

    TellChangeResult(bChanged ? kAdornChangeDone : kAdornChangeFailed);
    return S_OK;
}

// Replies aren't matched to requests, so a skin request that times out counts as a failed change too.
HRESULT CAdornLogicMgr::OnTimeout(IZKData*)
{
    LOG_FLOW(kTagAdornment, L"Change adornment time out, time: %lu", GetTickCount());
    return TellChangeResult(kAdornChangeFailed);
}

bool CAdornLogicMgr::OnChangeAccepted(IZKData* pReply)
{
    const DWORD dwUin = ReadDWord(pReply, kKeyUin);
    if (dwUin != GetSelfUin())
    {
        LOG_ERROR(kTagAdornment, L"Serious Error, uin doesn't match");
        return false;
    }

    const DWORD dwStamp = ReadDWord(pReply, kKeyStamp);
    if (IsValidAdornId(dwStamp))
    {
        LOG_FLOW(kTagAdornment, L"Change adornment Recv Reply, ts: %lu", dwStamp);
    }
    else
    {
        LOG_FLOW(kTagAdornment, L"Succeed in cancelling adornment! ts: %lu", dwStamp);
        ClearAdornData(dwUin);
        if (IsSyncAdornToSkin())
            ResetSkinBackground();
    }

    OnTSCallback({{dwUin, dwStamp}});
    OnReport(kReportChanged);
    return true;
}

HRESULT CAdornLogicMgr::TellChangeResult(long nResult) const
{
    const CComPtr<IAdornChangeResultEvents> spSink = m_spChangeResultSink; // it may ask for another change
    return spSink ? spSink->OnAdornChangeResult(nResult, nullptr) : E_FAIL;
}
