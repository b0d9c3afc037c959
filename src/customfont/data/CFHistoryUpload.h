#pragma once

#include "CFCommandFetcher.h"

// Tells the server the user's recent fonts.
class CZKCFHistoryUpload : public CZKCFCommandFetcher<CZKCFHistoryUpload, FontCommand::kHistoryUpload>
{
public:
    HRESULT UploadHistory(DWORD dwUin, std::span<const DWORD> fontIDs);

private:
    friend CZKCFCommandFetcher;
    static constexpr LPCWSTR kResultLogLine = L"CZKCFHistoryUpload::OnRecvReply------cResult：%d,dwErrorCode:%d";
};
