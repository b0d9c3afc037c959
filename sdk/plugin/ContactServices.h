#pragma once

#include <basekit/Data.h>

DECLARE_UUID(ILoginCompleteEvents, "827169FA-4D98-4548-B0A5-37E9802370F1");
struct ILoginCompleteEvents : IUnknown
{
    STDMETHOD(OnFinalLoginOk)(UINT_PTR) = 0;
};

constexpr int kLoginChannelMain = 2;
constexpr int kLoginStatusPending = 1;
constexpr int kLoginStatusLoggedIn = 2;

DECLARE_UUID(ILoginStatusService, "F81FCE98-6539-4070-B1EE-7B6BE2ADD1BB");
struct ILoginStatusService : IUnknown
{
    STDMETHOD(GetLoginStatus)(int nChannel, int* pnStatus) = 0;

    // The record has "dwFlagEx".
    STDMETHOD(GetStatusRecord)(DWORD dwUin, int nDetail, IZKData** ppRecord) = 0;
};

DECLARE_UUID(ISelfInfoService, "9375394D-1837-4944-828C-530D24A53B40");
struct ISelfInfoService : IUnknown
{
    // "wLumoLevel", "wLumoVipLevel", "wCurActDays", "wNextExpDays", "strActiveDayTip" and "strRemainDayTip".
    STDMETHOD(GetSelfInfo)(DWORD dwUin, IZKData** ppInfo) = 0;
    STDMETHOD(RefreshSelfInfo)(DWORD dwUin, DWORD dwFlags) = 0;
};

DECLARE_UUID(IConfigCenterService, "0489C021-192C-401A-B90B-4DDA8A661358");
struct IConfigCenterService : IUnknown
{
    STDMETHOD(UpdateMaskFlags)(BYTE cGroup, IZKArray* pFlagsToSet, IZKArray* pFlagsToClear, DWORD dwReserved) = 0;
};

constexpr int kContactListFriends = 1;

DECLARE_UUID(IContactListService, "27F36E1E-8321-4A15-916B-D058CAF157B2");
struct IContactListService : IUnknown
{
    STDMETHOD(GetContactUins)(int nList, IZKArray** ppUins) = 0;
};

// The kind of contact data that holds the value-added flags.
constexpr BYTE kContactKindVas = 4;

DECLARE_UUID(IContactEventService, "E10AED18-9B90-478C-B407-179F7BC59853");
struct IContactEventService : IUnknown
{
    // A filter for IIMContactEvents: for each of its three events, the kinds that are wanted.
    STDMETHOD(CreateEventFilter)
    (UINT nFlagKinds, const DWORD* pFlagKinds, UINT nSecondKinds, const DWORD* pSecondKinds, UINT nInfoKinds,
     const DWORD* pInfoKinds, IZKData** ppFilter) = 0;
};

DECLARE_UUID(IIMContactEvents, "DB17A85C-23F4-462D-9E0D-5BC59C7608B6");
struct IIMContactEvents : IUnknown
{
    STDMETHOD(OnVASFlagUpdate)(DWORD dwKind, DWORD dwUin) = 0;
    STDMETHOD(OnIMContactEvent2)(UINT_PTR, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnAllIMContactInfoUpdatedEvt)(DWORD dwKind, DWORD dwReserved, DWORD dwSucceeded) = 0;
};

DECLARE_UUID(IIMContactFlagEvents, "E77B4EA3-FAAC-4F0C-8DDB-93950F69338C");
struct IIMContactFlagEvents : IUnknown
{
    STDMETHOD(OnIMContactFlagEvent1)(BYTE cKind, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnIMContactFlagFinish)(BYTE cKind, UINT_PTR, UINT_PTR) = 0;
    STDMETHOD(OnIMContactFlagEvent3)(BYTE cKind, UINT_PTR, UINT_PTR) = 0;
};

DECLARE_UUID(VipLevelChangeEvents, "041C0331-26D2-4CFE-93FD-48E3F5690FC5");
struct VipLevelChangeEvents : IUnknown
{
    STDMETHOD(OnVipLevelChanged)(DWORD dwUin, IZKData* pData) = 0;
};
