#pragma once

#include "Commands.h"

// Both have the same body.
constexpr WORD kPushAdornment = 0xB0;
constexpr WORD kPushSkin = 0xCF;

constexpr BYTE kPushSubCmdStamp = 1;
constexpr LPCWSTR kKeyPushUin = L"SYSMSG_ADORN_dwUin";
constexpr LPCWSTR kKeyPushStamp = L"SYSMSG_ADORN_dwSTMP";

// The push that tells of a user's new time stamp.
class CAdornSysMsgCodec : public CCmdCodecBase
{
public:
    static HRESULT Create(CCmdCodecBase** ppCodec) { return CreateCodec<CAdornSysMsgCodec>(ppCodec); }

private:
    void CodeBody() override {}
    void DecodeBody() override;
};
