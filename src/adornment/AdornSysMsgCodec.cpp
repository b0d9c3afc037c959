#include "AdornSysMsgCodec.h"

void CAdornSysMsgCodec::DecodeBody()
{
    DecodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    if (GetDecodeNumberUnsigned(kKeySubCmd) != kPushSubCmdStamp)
        return BrokenCodec(L"");

    DecodeNumber(kKeyPushUin, ZK_DATA_DWORD);
    DecodeNumber(kKeyPushStamp, ZK_DATA_DWORD);
}
