#include "AdornLogicMgr.h"

#include "AdornAccess.h"
#include "AdornHelper.h"

#include <hublink/Contact.h>

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

namespace
{
constexpr UINT kCallExtensionsId = 101;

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
} // namespace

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
