#pragma once

#include "common/HostObject.h"

#include <plugin/ContactServices.h>

// The plug-in's view of the login and of the directory of users.
class CUserService : public CComImplements<ILoginStatusService, ISelfInfoService, IConfigCenterService,
                                           IContactListService, IContactEventService>
{
public:
    void SetLoggedIn() { m_nStatus = kLoginStatusLoggedIn; }

    // ILoginStatusService
    STDMETHODIMP GetLoginStatus(int nChannel, int* pnStatus) override;
    STDMETHODIMP GetStatusRecord(DWORD dwUin, int nDetail, IZKData** ppRecord) override;

    // ISelfInfoService
    STDMETHODIMP GetSelfInfo(DWORD dwUin, IZKData** ppInfo) override;
    STDMETHODIMP RefreshSelfInfo(DWORD dwUin, DWORD dwFlags) override;

    // IConfigCenterService
    STDMETHODIMP UpdateMaskFlags(BYTE cGroup, IZKArray* pFlagsToSet, IZKArray* pFlagsToClear, DWORD) override;

    // IContactListService
    STDMETHODIMP GetContactUins(int nList, IZKArray** ppUins) override;

    // IContactEventService
    STDMETHODIMP CreateEventFilter(UINT nFlagKinds, const DWORD* pFlagKinds, UINT nSecondKinds,
                                   const DWORD* pSecondKinds, UINT nInfoKinds, const DWORD* pInfoKinds,
                                   IZKData** ppFilter) override;

private:
    int m_nStatus = kLoginStatusPending;
};
