#include "VipLoginTipsCodec.h"

#include "Commands.h"

void CVipLoginTipsCodec::CodeBody()
{
    CodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    if (GetCodeNumberUnsigned(kKeySubCmd) != kSubCmdLoginTips)
        return;

    CodeNumber(L"cCmdVersion", ZK_DATA_BYTE);
    CodeNumber(L"cMemberFlag", ZK_DATA_BYTE);
    CodeNumber(L"dwLastLoginIP", ZK_DATA_DWORD);
    CodeNumber(L"dwLastTime", ZK_DATA_DWORD);
    CodeNumber(L"cTimeZone", ZK_DATA_BYTE);
    CodeNumber(L"cShowFlag", ZK_DATA_BYTE);
    CodeBufferLenHead(L"SigLastLoginInfo", CMDFIELD_WORD);
}

void CVipLoginTipsCodec::DecodeBody()
{
    SetUnicodeMode(TRUE);
    DecodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    if (GetDecodeNumberUnsigned(kKeySubCmd) != kSubCmdLoginTips || !HasBytesLeft())
        return;

    DecodeNumber(L"cTag", ZK_DATA_BYTE);
    DecodeStringLenHead(L"strTitle", CMDFIELD_WORD);

    DecodeNumber(L"cTag", ZK_DATA_BYTE);
    DecodeNumber(L"wLength", ZK_DATA_WORD);
    DecodeStringLenHead(L"strButton", CMDFIELD_BYTE);
    DecodeStringLenHead(L"strButtonURL", CMDFIELD_BYTE);

    DecodeNumber(L"cTag3", ZK_DATA_BYTE);
    DecodeNumber(L"wLength3", ZK_DATA_WORD);
    DecodeNumber(L"dwShowTime", ZK_DATA_DWORD);

    DecodeArrayToEnd(kKeyBlocks);
    DecodeArrayZKDataNumber(L"cTag", ZK_DATA_BYTE);
    DecodeArrayZKDataNumber(L"wLength", ZK_DATA_WORD);
    DecodeArrayZKDataNumber(L"cFlag", ZK_DATA_BYTE);
    DecodeArrayZKDataString(L"strBlock", CMDFIELD_BYTE);
    DecodeArrayZKDataString(L"strURL", CMDFIELD_BYTE);
    DecodeArrayZKDataString(L"strTips", CMDFIELD_BYTE);
    DecodeEndArray();
}
