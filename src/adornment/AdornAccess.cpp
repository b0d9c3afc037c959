/*
 * Turns the calls on the adornment service and its records into plain values and smart pointers.
 * The functions that look for the service themselves do so anew on each call, and without one they
 * return an empty pointer or send nothing. ReadAdornState accepts a null record, but the other
 * helpers that take a record or a service need a real one.
 */
#include "AdornAccess.h"

#include <hublink/Contact.h>

AdornState ReadAdornState(IAdornData* pRecord)
{
    AdornState state;
    if (pRecord)
    {
        pRecord->GetVersion(&state.dwVersion);
        pRecord->GetSkinType(&state.dwSkinKind);
        pRecord->GetServerTS(&state.dwServerTS);
        pRecord->GetLocalTS(&state.dwLocalTS);
    }
    return state;
}

CZKStringW ReadFileId(IAdornData* pRecord, BYTE cType)
{
    CZKStringW strId;
    pRecord->GetFileId(cType, strId.Receive());
    return strId;
}

void StoreFileItem(IAdornData* pRecord, const AdornFileItem& item)
{
    pRecord->SetFileId(item.type, item.file_id.GetBSTR());
    pRecord->SetFileUrl(item.type, item.file_url.GetBSTR());
}

CComPtr<IAdornLogicMgr> FindAdornService()
{
    CComPtr<IAdornLogicMgr> spService;
    GetAdornLogicMgr(&spService);
    return spService;
}

CComPtr<IAdornData> FindAdornRecord(DWORD dwUin)
{
    CComPtr<IAdornData> spRecord;
    if (const auto spService = FindAdornService())
        spService->GetAdornData(dwUin, &spRecord);
    return spRecord;
}

// Uses EnsureAdornData where FindAdornRecord uses GetAdornData, so asking for the own record may
// create it.
CComPtr<IAdornData> GetOwnAdornRecord()
{
    CComPtr<IAdornData> spRecord;
    if (const auto spService = FindAdornService())
        spService->EnsureAdornData(Util::Contact::GetSelfUin(), &spRecord);
    return spRecord;
}

BOOL IsAdornHidden(IAdornLogicMgr* pService, DWORD dwUin)
{
    // A failed read leaves FALSE, so the user then counts as not hidden.
    BOOL bHidden = FALSE;
    pService->GetAdornHidden(dwUin, &bHidden);
    return bHidden;
}

void SendSkinVisibility(BOOL bShow)
{
    const auto spService = FindAdornService();
    const CComPtr<IZKData> spShow = Util::Data::CreateZKData();
    if (spService && spShow && SUCCEEDED(spShow->SetBool(kKeyShowSkin, bShow)))
        spService->SendSkinShow2Svr(spShow);
}
