#include "UserService.h"

#include "hublink/Directory.h"
#include "hublink/Session.h"

#include <basekit/DataReaders.h>
#include <hublink/Contact.h>

namespace
{
CComPtr<IZKArray> ToArray(std::span<const DWORD> numbers)
{
    CComPtr<IZKArray> spArray = Util::Data::CreateZKArray();
    for (const DWORD dwNumber : numbers)
        spArray->AddDWord(dwNumber);
    return spArray;
}

std::vector<BYTE> ToFlags(IZKArray* pFlags)
{
    const std::vector<DWORD> vecFlags = DWordItemsOf(pFlags);
    return {vecFlags.begin(), vecFlags.end()};
}
} // namespace

STDMETHODIMP CUserService::GetLoginStatus(int nChannel, int* pnStatus)
{
    if (nChannel != kLoginChannelMain || !pnStatus)
        return E_INVALIDARG;

    *pnStatus = m_nStatus;
    return S_OK;
}

STDMETHODIMP CUserService::GetStatusRecord(DWORD dwUin, int, IZKData** ppRecord)
{
    return GetSelfInfo(dwUin, ppRecord);
}

STDMETHODIMP CUserService::GetSelfInfo(DWORD dwUin, IZKData** ppInfo)
{
    const Directory::User* pUser = Directory::Find(dwUin);
    return pUser && dwUin == Util::Contact::GetSelfUin() ? pUser->spValues.CopyTo(ppInfo) : E_INVALIDARG;
}

// The server pushes every change of a record, so the one in the directory is never stale.
STDMETHODIMP CUserService::RefreshSelfInfo(DWORD, DWORD)
{
    return S_FALSE;
}

STDMETHODIMP CUserService::UpdateMaskFlags(BYTE cGroup, IZKArray* pFlagsToSet, IZKArray* pFlagsToClear, DWORD)
{
    return Session::ChangeMaskFlags(cGroup, ToFlags(pFlagsToSet), ToFlags(pFlagsToClear)) ? S_OK : E_FAIL;
}

STDMETHODIMP CUserService::GetContactUins(int nList, IZKArray** ppUins)
{
    return nList == kContactListFriends ? ToArray(Directory::GetContacts()).CopyTo(ppUins) : E_INVALIDARG;
}

STDMETHODIMP CUserService::CreateEventFilter(UINT nFlagKinds, const DWORD* pFlagKinds, UINT nSecondKinds,
                                             const DWORD* pSecondKinds, UINT nInfoKinds, const DWORD* pInfoKinds,
                                             IZKData** ppFilter)
{
    const CComPtr<IZKData> spFilter = Util::Data::CreateZKData();
    spFilter->SetArray(L"arFlagKinds", ToArray({pFlagKinds, nFlagKinds}));
    spFilter->SetArray(L"arSecondKinds", ToArray({pSecondKinds, nSecondKinds}));
    spFilter->SetArray(L"arInfoKinds", ToArray({pInfoKinds, nInfoKinds}));
    return spFilter.CopyTo(ppFilter);
}
