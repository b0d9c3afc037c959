#include "AccountService.h"

#include "basekit/Store.h"
#include "common/UserFiles.h"
#include "hublink/Directory.h"

#include <basekit/CmdCodec.h>
#include <basekit/Convert.h>
#include <basekit/DataReaders.h>
#include <basekit/Timer.h>
#include <hublink/Contact.h>

namespace
{
constexpr LPCWSTR kKeyLastLogin = L"bufSigLastLoginInfo";

CZKStringW RecordPath(DWORD dwUin)
{
    return UserFilePath(dwUin, L"Account.dat");
}

CComPtr<IZKData> LoadOwnRecord()
{
    return Store::Load(RecordPath(Util::Contact::GetSelfUin()));
}

CZKStringW HostValueKey(WORD wId)
{
    return CZKStringW::Format(L"dwHostValue%u", wId);
}
} // namespace

CAccountService::CAccountService()
{
    const CComPtr<IZKData> spRecord = LoadOwnRecord();
    m_bufLastLogin = ReadBuffer(spRecord, kKeyLastLogin);

    CZKCommPack thisLogin;
    thisLogin.AddDWord(Util::Time::GetLoginServerTime());
    spRecord->SetBuffer(kKeyLastLogin, thisLogin.GetBufferOut());
    CAccountService::SaveAccountData(Util::Contact::GetSelfUin(), spRecord);
}

void CAccountService::SetHostValue(WORD wId, DWORD dwValue)
{
    const CComPtr<IZKData> spRecord = LoadOwnRecord();
    spRecord->SetDWord(HostValueKey(wId), dwValue);
    SaveAccountData(Util::Contact::GetSelfUin(), spRecord);
}

STDMETHODIMP CAccountService::GetAccountData(BSTR bsAccount, IZKData** ppRecord)
{
    DWORD dwUin = 0;
    if (!StrToDWord(CZKStringW(bsAccount), dwUin))
        return E_INVALIDARG;

    const CComPtr<IZKData> spRecord = Store::Load(RecordPath(dwUin));
    return ReadBuffer(spRecord, kKeyLastLogin).empty() ? E_FAIL : spRecord.CopyTo(ppRecord);
}

STDMETHODIMP CAccountService::SaveAccountData(DWORD dwUin, IZKData* pRecord)
{
    return pRecord && Store::Save(RecordPath(dwUin), pRecord) ? S_OK : E_FAIL;
}

STDMETHODIMP CAccountService::GetHostValue(WORD wId, DWORD, DWORD* pdwValue)
{
    const CZKStringW strKey = HostValueKey(wId);
    if (SUCCEEDED(LoadOwnRecord()->GetDWord(strKey, pdwValue)))
        return S_OK;

    const Directory::User* pSelf = Directory::Find(Util::Contact::GetSelfUin());
    return pSelf ? pSelf->spValues->GetDWord(strKey, pdwValue) : E_FAIL;
}

STDMETHODIMP CAccountService::GetPublicName(DWORD dwUin, BSTR* pbsName)
{
    return Util::Contact::GetPublicName(dwUin).CopyTo(pbsName);
}

STDMETHODIMP CAccountService::GetLastLoginData(IZKData** ppData)
{
    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    spData->SetBuffer(kKeyLastLogin, m_bufLastLogin);
    return spData.CopyTo(ppData);
}
