#include "VipEntryCodecs.h"

#include "Commands.h"

void CVipSysMsgCodec::DecodeBody()
{
    DecodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    if (GetDecodeNumberUnsigned(kKeySubCmd) != kSubCmdCounters)
        return;

    DecodeNumber(L"dwUin", ZK_DATA_DWORD);
    DecodeStatus();
    DecodeNumber(kKeyHaveMsg, ZK_DATA_BYTE);
    for (const LPCWSTR pszKey : kKeyCounters)
        DecodeNumber(pszKey, ZK_DATA_DWORD);
}

void CVipEntryCodec::CodeBody()
{
    CodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    if (GetCodeNumberUnsigned(kKeySubCmd) == kSubCmdCounters)
        CodeNumber(L"dwUin", ZK_DATA_DWORD);
}

void CVipEntryCodec::DecodeStatus()
{
    DecodeNumber(L"cResult", ZK_DATA_BYTE);
    DecodeNumber(kKeyErrorCode, ZK_DATA_DWORD);
    DecodeNumber(L"cIsShowIcon", ZK_DATA_BYTE);
}
