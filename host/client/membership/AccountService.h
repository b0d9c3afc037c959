#pragma once

#include "common/HostObject.h"

#include <plugin/AccountServices.h>

// The own account as this machine knows it. Its record lives in "UserData:<uin>\Account.dat".
class CAccountService
    : public CComImplements<IAccountService, IHostValueService, IPublicNameService, ILastLoginInfoService>
{
public:
    // Notes the present login in the record, which is made if need be.
    CAccountService();

    // From now on the user's choice on this machine stands in for the server's value.
    void SetHostValue(WORD wId, DWORD dwValue);

    // IAccountService
    STDMETHODIMP GetAccountData(BSTR bsAccount, IZKData** ppRecord) override;
    STDMETHODIMP SaveAccountData(DWORD dwUin, IZKData* pRecord) override;

    // IHostValueService
    STDMETHODIMP GetHostValue(WORD wId, DWORD, DWORD* pdwValue) override;

    // IPublicNameService
    STDMETHODIMP GetPublicName(DWORD dwUin, BSTR* pbsName) override;

    // ILastLoginInfoService
    STDMETHODIMP GetLastLoginData(IZKData** ppData) override;

private:
    CZKBuffer m_bufLastLogin;
};
