#pragma once

#include "CFCallbacks.h"
#include "CFCommandFetcher.h"

// Asks for the address and the hash of one font's font-info file.
class CZKCFFontInfoFetcher : public CZKCFCommandFetcher<CZKCFFontInfoFetcher, FontCommand::kFontInfo>,
                             public CReportsTo<IZKCFFontInfoCallback>
{
public:
    HRESULT FetchFontInfoByID(DWORD dwUin, DWORD dwFontID);

private:
    friend CZKCFCommandFetcher;
    static constexpr LPCWSTR kResultLogLine = L"CZKCFFontInfoFetcher::OnRecvReply------cResult：%d,dwErrorCode:%d";

    void OnSuccess(IZKData* pReply);
};
