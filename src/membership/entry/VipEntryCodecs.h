#pragma once

#include <basekit/CmdCodec.h>

constexpr WORD kCmdEntryCounters = 0x1B7;
constexpr WORD kPushEntryCounters = 0xC2;
constexpr BYTE kSubCmdCounters = 1;

constexpr LPCWSTR kKeyHaveMsg = L"cIsHaveMsg";
constexpr LPCWSTR kKeyErrorCode = L"dwErroCode";
constexpr LPCWSTR kKeyCounters[] = {L"dwCount1", L"dwCount2", L"dwCount3"};

// The push that brings the entry icon's counters.
class CVipSysMsgCodec : public CCmdCodecBase
{
protected:
    void CodeBody() override {}
    void DecodeBody() override;

    // What lies between the uin and the counters.
    virtual void DecodeStatus() {}
};

// The command that asks for them. Its reply is the push with a status added.
class CVipEntryCodec : public CVipSysMsgCodec
{
protected:
    void CodeBody() override;
    void DecodeStatus() override;
};
