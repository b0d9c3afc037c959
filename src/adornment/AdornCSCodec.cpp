/*
 * Writes the request bodies and reads the reply bodies of the adornment command. The sub-command
 * comes first in both directions, and its value, read back by key, selects the rest of the layout.
 * The order of the calls is the order of the fields, so moving a line changes the format.
 */
#include "AdornCSCodec.h"

#include "AdornInterfaces.h"

void CAdornCSCodec::CodeBody()
{
    CodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    // A sub-command without a case is coded as its number alone, whereas decoding one reports a
    // broken codec.
    switch (GetCodeNumberUnsigned(kKeySubCmd))
    {
    case AdornSubCmd_TimeStamps:
        CodeArrayLenHead(kKeyUins, CMDFIELD_WORD, ArrayItems::Numbers);
        CodeArrayNumber(ZK_DATA_DWORD);
        CodeEndArray();
        break;

    case AdornSubCmd_Change:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        CodeArrayLenHead(kKeyAdornments, CMDFIELD_DWORD, ArrayItems::Trees);
        CodeArrayZKDataNumber(kKeyAdornId, ZK_DATA_DWORD);
        CodeArrayZKDataNumber(kKeyAdornType, ZK_DATA_BYTE);
        CodeEndArray();
        break;

    case AdornSubCmd_SetSkin:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        CodeSkin();
        break;

    case AdornSubCmd_ShowSkin:
        CodeNumber(kKeyUin, ZK_DATA_DWORD);
        CodeNumber(kKeySkinShown, ZK_DATA_BOOL);
        break;
    }
}

void CAdornCSCodec::DecodeBody()
{
    DecodeNumber(kKeySubCmd, ZK_DATA_BYTE);
    switch (GetDecodeNumberUnsigned(kKeySubCmd))
    {
    case AdornSubCmd_TimeStamps:
        // After a failure no array is read, because DecodeResult has already taken the error code
        // in its place.
        if (DecodeResult())
        {
            DecodeArrayLenHead(kKeyStamps, CMDFIELD_WORD);
            DecodeArrayZKDataNumber(kKeyUin, ZK_DATA_DWORD);
            DecodeArrayZKDataNumber(kKeyStamp, ZK_DATA_DWORD);
            DecodeEndArray();
        }
        break;

    case AdornSubCmd_Change:
        if (DecodeResult())
        {
            DecodeNumber(kKeyUin, ZK_DATA_DWORD);
            DecodeNumber(kKeyStamp, ZK_DATA_DWORD);
        }
        break;

    case AdornSubCmd_SetSkin:
    case AdornSubCmd_ShowSkin:
        // In these two replies the uin precedes the result and the error code follows even on
        // success, so DecodeResult doesn't fit them.
        DecodeNumber(kKeyUin, ZK_DATA_DWORD);
        DecodeNumber(kKeyResult, ZK_DATA_BYTE);
        DecodeNumber(kKeyErrorCode, ZK_DATA_DWORD);
        break;

    default:
        BrokenCodec(L"");
    }
}

void CAdornCSCodec::CodeSkin()
{
    CodeNumber(kKeySkinKind, ZK_DATA_BYTE);
    // Any other kind is sent as its number alone, without a value.
    switch (GetCodeNumberUnsigned(kKeySkinKind))
    {
    case SkinKind_Color:
        CodeNumber(kKeySkinColor, ZK_DATA_DWORD);
        break;

    case SkinKind_Installed:
        CodeNumber(kKeySkinIdLength, ZK_DATA_WORD);
        CodeBuffer(kKeySkinId);
        break;
    }
}

bool CAdornCSCodec::DecodeResult()
{
    DecodeNumber(kKeyResult, ZK_DATA_BYTE);
    if (GetDecodeNumberUnsigned(kKeyResult) == 0)
        return true;

    DecodeNumber(kKeyErrorCode, ZK_DATA_DWORD);
    return false;
}
