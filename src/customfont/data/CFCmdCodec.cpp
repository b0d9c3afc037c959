#include "CFCmdCodec.h"

#include "Commands.h"

using namespace FontCommand;

HRESULT CZKCFCmdCodec::CreateCmdCodec(CCmdCodecBase** ppCodec)
{
    return CreateCodec<CZKCFCmdCodec>(ppCodec);
}

void CZKCFCmdCodec::CodeBody()
{
    CodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    switch (GetCodeNumberUnsigned(kKeySubCmd))
    {
    case kBasicInfo:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        CodeNumber(kKeyQueryLevel, ZK_DATA_BYTE);
        CodeNumber(kKeyTimeStamp, ZK_DATA_DWORD);
        break;
    case kFontInfo:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        CodeNumber(kKeyFontID, ZK_DATA_DWORD);
        break;
    case kHistory:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        break;
    case kHistoryUpload:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        CodeNumber(kKeyCount, ZK_DATA_WORD);
        CodeBuffer(kKeyHistory);
        break;
    }
}

void CZKCFCmdCodec::DecodeBody()
{
    DecodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    switch (GetDecodeNumberUnsigned(kKeySubCmd))
    {
    case kBasicInfo:
        DecodeNumber(kKeyUin, ZK_DATA_DWORD);
        DecodeResult();
        DecodeNumber(kKeyUserLevel, ZK_DATA_BYTE);
        DecodeStringLenHead(kKeyUrl, CMDFIELD_WORD);
        DecodeNumber(kKeyTimeStamp, ZK_DATA_DWORD);
        DecodeStringLenHead(kKeyHash, CMDFIELD_BYTE);
        break;
    case kFontInfo:
        DecodeNumber(kKeyUin, ZK_DATA_DWORD);
        DecodeNumber(kKeyFontID, ZK_DATA_DWORD);
        DecodeResult();
        DecodeStringLenHead(kKeyUrl, CMDFIELD_WORD);
        DecodeStringLenHead(kKeyHash, CMDFIELD_BYTE);
        DecodeStringLenHead(kKeyConfigHash, CMDFIELD_BYTE);
        break;
    case kHistory:
        DecodeNumber(kKeyUin, ZK_DATA_DWORD);
        DecodeResult();
        DecodeNumber(kKeyCount, ZK_DATA_WORD);
        DecodeBufferToEnd(kKeyHistory);
        break;
    case kHistoryUpload:
        DecodeNumber(kKeyUin, ZK_DATA_DWORD);
        DecodeResult();
        break;
    }
}

void CZKCFCmdCodec::DecodeResult()
{
    DecodeNumber(kKeyResult, ZK_DATA_BYTE);
    DecodeNumber(kKeyErrorCode, ZK_DATA_DWORD);
}
