#pragma once

#include "CFCallbacks.h"
#include "CFCommandFetcher.h"

// Asks for the time stamp, the address and the hash of the server's font list.
class CZKCFBasicInfoFetcher : public CZKCFCommandFetcher<CZKCFBasicInfoFetcher, FontCommand::kBasicInfo>,
                              public CReportsTo<IZKCFBasicInfoCallback>
{
public:
    HRESULT FetchBasicInfo(DWORD dwUin, BYTE cQueryLevel, DWORD dwTimeStamp);

private:
    friend CZKCFCommandFetcher;
    static constexpr LPCWSTR kResultLogLine = L"CZKCFBasicInfoFetcher::OnRecvReply------cResult：%d,dwErrorCode:%d";

    void OnSuccess(IZKData* pReply);
};
