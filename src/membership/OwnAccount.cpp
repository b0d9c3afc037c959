/*
 * Reads and writes account data through host services that are fetched anew for each call.
 * AppendFlagBits turns host values and a login status flag into numbered bits, and StoreVipLevel
 * changes one field of an account's record.
 */
#include "OwnAccount.h"

#include "HostServices.h"
#include "Membership.h"
#include "OwnUser.h"

#include <basekit/Convert.h>

namespace
{
// Each of these bits says that a host value is off.
constexpr struct
{
    int nBit;
    WORD wHostValue;
} kValueOffBits[] = {{87, 18}, {88, 3}, {89, 34}, {90, kHostValueWelcomeTip}};

constexpr int kStatusBit = 91;
constexpr DWORD kStatusFlagEx = 0x1000;
constexpr int kStatusDetail = 1;

void AppendFlagBit(IZKArray* pBits, int nBit, BOOL bValue)
{
    // If no data object can be created, the bit is left out without an error.
    if (const CComPtr<IZKData> spBit = Util::Data::CreateZKData())
    {
        spBit->SetInt(L"nIndex", nBit);
        spBit->SetBool(L"bBitValue", bValue);
        pBits->AddData(spBit);
    }
}

HRESULT GetAccountData(BSTR bsAccount, IZKData** ppRecord)
{
    if (!ppRecord)
        return E_INVALIDARG;

    CComPtr<IAccountService> spService;
    return GetAccountService(&spService) ? spService->GetAccountData(bsAccount, ppRecord) : E_FAIL;
}

HRESULT SaveAccountData(DWORD dwUin, IZKData* pRecord)
{
    CComPtr<IAccountService> spService;
    return GetAccountService(&spService) ? spService->SaveAccountData(dwUin, pRecord) : E_FAIL;
}
} // namespace

HRESULT ReadHostValueById(WORD wId, DWORD dwReserved, DWORD* pdwValue)
{
    CComPtr<IHostValueService> spService;
    return GetHostValueService(&spService) ? spService->GetHostValue(wId, dwReserved, pdwValue) : E_FAIL;
}

HRESULT AppendFlagBits(IZKArray* pBits)
{
    for (const auto& [nBit, wHostValue] : kValueOffBits)
    {
        DWORD dwValue = 0;
        ReadHostValueById(wHostValue, 0, &dwValue);
        // The bit is inverted: a host value of 0 sets it. As dwValue starts at 0, a value that
        // can't be read counts as off too.
        AppendFlagBit(pBits, nBit, dwValue == 0);
    }

    DWORD dwFlagEx = 0;
    // For a non-member, or without the status service, dwFlagEx stays 0 and bit 91 is appended as
    // false. Only a record that can't be read makes the call fail.
    if (CComPtr<ILoginStatusService> spStatus; IsSelfMember() && GetLoginStatusService(&spStatus))
    {
        CComPtr<IZKData> spRecord;
        spStatus->GetStatusRecord(Util::Contact::GetSelfUin(), kStatusDetail, &spRecord);
        if (!spRecord || FAILED(spRecord->GetDWord(L"dwFlagEx", &dwFlagEx)))
            return E_FAIL;
    }
    AppendFlagBit(pBits, kStatusBit, (dwFlagEx & kStatusFlagEx) != 0);
    return S_OK;
}

void StoreVipLevel(DWORD dwUin, WORD wVipLevel)
{
    CComPtr<IZKData> spRecord;
    GetAccountData(GetBSTROfString(DWordToStr(dwUin)), &spRecord);
    const CComPtr<IZKData> spFresh = Util::Data::CreateZKData();
    if (!spRecord || !spFresh)
        return;

    // The level is set on a copy of the whole record, so the save keeps the other fields and the
    // record from the service isn't altered here.
    spRecord->CopyTo(spFresh);
    spFresh->SetWord(kKeyVipLevel, wVipLevel);
    SaveAccountData(dwUin, spFresh);
}
