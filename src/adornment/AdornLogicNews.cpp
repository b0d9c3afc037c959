#include "AdornLogicMgr.h"

#include "AdornAccess.h"
#include "AdornHelper.h"
#include "AdornSysMsgCodec.h"
#include "OwnSkin.h"

#include <hublink/Contact.h>

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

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
    const BOOL bRoaming = GetSkinRoaming();
    if (std::exchange(m_bFirstFetch, false) && bRoaming == FALSE)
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
