#pragma once

#include "ComSink.h"

#include <map>
#include <set>

// By uin.
using AdornStamps = std::map<DWORD, DWORD>;

class IAdornTSCallback
{
public:
    virtual HRESULT OnTSCallback(const AdornStamps& mapStamps) = 0;

protected:
    ~IAdornTSCallback() = default;
};

// Asks the server for the time stamps of users' adornments. Its owner hears only of answers, never of failures.
class CAdornTSFetcher
{
public:
    CAdornTSFetcher();

    void SetCallback(IAdornTSCallback* pOwner) { m_pOwner = pOwner; }

    // FALSE only for an empty list.
    BOOL FetchTS(std::span<const DWORD> uins);

    // A user is asked for once, whatever came of it.
    BOOL FetchTS(DWORD dwUin);
    BOOL IsRequested(DWORD dwUin) const { return m_setRequested.contains(dwUin); }

private:
    static AdornStamps ConvertTSArray(IZKArray* pItems);

    HRESULT SendRequest(std::span<const DWORD> uins);
    HRESULT OnCSResponse(IZKData* pReply, IZKData* pRequest);
    HRESULT OnTimeout(IZKData* pRequest);

    ComSinkHolder<CAdornTSFetcher, ICSReplyEvents> m_replySink{this};
    IAdornTSCallback* m_pOwner = nullptr;
    std::set<DWORD> m_setRequested;
};
