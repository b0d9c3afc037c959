#pragma once

#include <basekit/CmdCodec.h>

constexpr WORD kCmdLoginTips = 0xDA;
constexpr BYTE kSubCmdLoginTips = 4;

constexpr LPCWSTR kKeyBlocks = L"arTLV";

// The command that asks for the welcome tip's content.
class CVipLoginTipsCodec : public CCmdCodecBase
{
protected:
    void CodeBody() override;
    void DecodeBody() override;
};
