#pragma once

#include <basekit/CmdCodec.h>

namespace FontCommand
{
constexpr WORD kNumber = 0x173;

constexpr BYTE kBasicInfo = 1;
constexpr BYTE kFontInfo = 2;
constexpr BYTE kHistory = 3;
constexpr BYTE kHistoryUpload = 4;

constexpr LPCWSTR kKeyUin = L"CSCUSTOMFONT_dwUin";
constexpr LPCWSTR kKeyQueryLevel = L"CSCUSTOMFONT_cQueryLevel";
constexpr LPCWSTR kKeyTimeStamp = L"CSCUSTOMFONT_dwTimeStamp";
constexpr LPCWSTR kKeyFontID = L"CSCUSTOMFONT_dwFontID";
constexpr LPCWSTR kKeyCount = L"CSCUSTOMFONT_wCount";
constexpr LPCWSTR kKeyHistory = L"CSCUSTOMFONT_bufHistory";
constexpr LPCWSTR kKeyResult = L"CSCUSTOMFONT_cResult";
constexpr LPCWSTR kKeyErrorCode = L"CSCUSTOMFONT_dwErrorCode";
constexpr LPCWSTR kKeyUserLevel = L"CSCUSTOMFONT_cUserLevel";
constexpr LPCWSTR kKeyUrl = L"CSCUSTOMFONT_wstrURL";
constexpr LPCWSTR kKeyHash = L"CSCUSTOMFONT_cstrHash";
constexpr LPCWSTR kKeyConfigHash = L"CSCUSTOMFONT_cstrConfigHash";
} // namespace FontCommand

// The wire format of the custom fonts' command. A sub-command that it doesn't know has no fields.
class CZKCFCmdCodec : public CCmdCodecBase
{
public:
    static HRESULT CreateCmdCodec(CCmdCodecBase** ppCodec);

private:
    void CodeBody() override;
    void DecodeBody() override;
    void DecodeResult();
};
