#pragma once

#include "CFCallbacks.h"
#include "CFCommandFetcher.h"

// Asks for the user's recent fonts.
class CZKCFHistoryFetcher : public CZKCFCommandFetcher<CZKCFHistoryFetcher, FontCommand::kHistory>,
                            public CReportsTo<IZKCFHistoryCallback>
{
public:
    HRESULT FetchHistory(DWORD dwUin);

private:
    friend CZKCFCommandFetcher;
    static constexpr LPCWSTR kResultLogLine = L"CZKCFHistoryFetcher::OnRecvReply------cResult：%d,dwErrorCode:%d";

    void OnSuccess(IZKData* pReply);
};
