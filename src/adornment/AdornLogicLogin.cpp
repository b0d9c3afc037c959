#include "AdornLogicMgr.h"

#include "AdornHelper.h"
#include "OwnUser.h"

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

namespace
{
constexpr DWORD kFetchAllDelayMs = 3000;
constexpr UINT kTimerAfterFlags = 1;
constexpr UINT kTimerAfterInfo = 2;
} // namespace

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
    if (dwKind == kContactKindVas && dwSucceeded)
        OnContactsLoaded(m_bAllContactInfoUpdated, m_bContactFlagFinished,
                         L" CAdornLogicMgr::OnAllIMContactInfoUpdatedEvt", kTimerAfterInfo);
    return S_OK;
}

HRESULT CAdornLogicMgr::OnIMContactFlagFinish(BYTE cKind, UINT_PTR, UINT_PTR)
{
    if (cKind == kContactKindVas)
        OnContactsLoaded(m_bContactFlagFinished, m_bAllContactInfoUpdated, L" CAdornLogicMgr::OnIMContactFlagFinish",
                         kTimerAfterFlags);
    return S_OK;
}

// Whichever of the two contact events comes second arms the timer, and so does every one after it.
void CAdornLogicMgr::OnContactsLoaded(bool& bThisCame, bool bOtherCame, LPCWSTR pszEvent, UINT uTimerId)
{
    bThisCame = true;
    if (!bOtherCame)
        return;

    LogWriteText(LOG_HERE, kLogLevelFlow, kTagNewSkin, pszEvent);
    ZKTimer::SetTimeout(kFetchAllDelayMs, m_timerSink, uTimerId);
}

HRESULT CAdornLogicMgr::OnTimer(UINT)
{
    FetchAllTS();
    return S_OK;
}
