#pragma once

#include <basekit/Data.h>

// The record that the client keeps of each account that has logged in on this machine.
DECLARE_UUID(IAccountService, "78878E81-730D-4717-BF12-A65686FEB706");
struct IAccountService : IUnknown
{
    STDMETHOD(GetAccountData)(BSTR bsAccount, IZKData** ppRecord) = 0;
    STDMETHOD(SaveAccountData)(DWORD dwUin, IZKData* pRecord) = 0;
};

// 0 when the user wants no welcome tip.
constexpr WORD kHostValueWelcomeTip = 20;

DECLARE_UUID(IHostValueService, "D627884D-0915-41A0-8A8A-152116C658F6");
struct IHostValueService : IUnknown
{
    STDMETHOD(GetHostValue)(WORD wId, DWORD dwReserved, DWORD* pdwValue) = 0;
};

DECLARE_UUID(IPublicNameService, "1494E623-6FB3-4356-BDED-24976367CD13");
struct IPublicNameService : IUnknown
{
    STDMETHOD(GetPublicName)(DWORD dwUin, BSTR* pbsName) = 0;
};

DECLARE_UUID(ILastLoginInfoService, "3A990F4E-95BC-4F00-AE52-FDD9FBFF303E");
struct ILastLoginInfoService : IUnknown
{
    // The tree has "bufSigLastLoginInfo".
    STDMETHOD(GetLastLoginData)(IZKData** ppData) = 0;
};

DECLARE_UUID(ISafeEntryService, "C1EE7B7E-4CB9-4C48-94AE-6B00E19B5D72");
struct ISafeEntryService : IUnknown
{
    STDMETHOD(OpenSafeEntry)(LPCWSTR pszEntry) = 0;
};

DECLARE_UUID(FlagBitsProviderEvents, "329695C4-D194-4E59-8C4F-E4C4C86B040C");
struct FlagBitsProviderEvents : IUnknown
{
    // The provider appends a tree of "nIndex" and "bBitValue" for each of its bits.
    STDMETHOD(OnQueryFlagBits)(IZKArray* pBits) = 0;
    STDMETHOD(OnFlagBitsEvent2)(UINT_PTR) = 0;
};
