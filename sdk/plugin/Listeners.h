#pragma once

#include <basekit/Data.h>

// What a plug-in broadcasts, to the host's listeners and to its own.

DECLARE_UUID(IPluginStartupListener, "A02342FC-4FF5-43AC-A055-4EACEBD13CA6");
struct IPluginStartupListener : IUnknown
{
    STDMETHOD(OnPluginStartup)(BSTR bsPluginName) = 0;
};

DECLARE_UUID(IReportListener, "419029C6-A178-4BCF-A2A6-7B45FDAE71C1");
struct IReportListener : IUnknown
{
    STDMETHOD(OnReport)(LPCWSTR pszReportId) = 0;
};

enum ChangeEvtType : DWORD
{
    ChangeEvtType_REFRESH_ALL = 1,
    ChangeEvtType_CHANGE_NOTIFY = 2,
};

DECLARE_UUID(IAdornChangeListener, "A5ADF728-29B8-43C6-8BD5-6C4B84FAD437");
struct IAdornChangeListener : IUnknown
{
    STDMETHOD(OnAdornChangeEvt)(ChangeEvtType type, DWORD dwUin) = 0;
    STDMETHOD(OnDataFetchedEvt)(DWORD dwUin, BYTE cType) = 0;
};

constexpr long kAdornChangeDone = -2;
constexpr long kAdornChangeFailed = -3;

DECLARE_UUID(IAdornChangeResultEvents, "D6B6842B-C5CA-4516-A4A2-3C90C5FD4C44");
struct IAdornChangeResultEvents : IUnknown
{
    STDMETHOD(OnAdornChangeResult)(long nResult, BSTR bsErrorMsg) = 0;
};

DECLARE_UUID(ICustomFontChangeListener, "0B8DD522-7F11-4C96-B243-754FA2CC51EF");
struct ICustomFontChangeListener : IUnknown
{
    STDMETHOD(OnChangeCustomFont)(IZKData* pData, DWORD dwFontID) = 0;
    STDMETHOD(OnApplyCustomFont)(IZKData* pData, DWORD dwFontID) = 0;
};
