/*
 * Holds the number of the adornment command, its sub-commands, the keys of its fields and the
 * codec that uses them. Code that fills a request or reads a reply has to use the same keys as the
 * codec.
 */
#pragma once

#include "Commands.h"

constexpr WORD kCmdAdornment = 0x160;

enum AdornSubCmd : BYTE
{
    // The values are part of the protocol, so they can't be renumbered.
    AdornSubCmd_TimeStamps = 1,
    AdornSubCmd_Change = 4,
    AdornSubCmd_SetSkin = 5,
    AdornSubCmd_ShowSkin = 6,
};

constexpr LPCWSTR kKeyUin = L"CSADORNMENT_dwUin";
constexpr LPCWSTR kKeyUins = L"CSADORNMENT_arUin";
constexpr LPCWSTR kKeyStamp = L"CSADORNMENT_dwSTMP";
constexpr LPCWSTR kKeyStamps = L"CSADORNMENT_arTagTS";
constexpr LPCWSTR kKeyAdornments = L"CSADORNMENT_arTagAdornment";
constexpr LPCWSTR kKeyResult = L"CSADORNMENT_cResult";
constexpr LPCWSTR kKeyErrorCode = L"CSADORNMENT_dwErrorCode";
constexpr LPCWSTR kKeySkinKind = L"CSSkin_cIDType";
constexpr LPCWSTR kKeySkinColor = L"CSSkin_dwColorValue";
constexpr LPCWSTR kKeySkinIdLength = L"CSSkin_wValueLen";
// This one is spelt with a capital K, unlike its neighbours, so use the constant and not a retyped
// string.
constexpr LPCWSTR kKeySkinId = L"CSSKin_cstrID";
constexpr LPCWSTR kKeySkinShown = L"CSSkin_bIsShowSkinToFri";

// The requests and replies of the adornment command.
class CAdornCSCodec : public CCmdCodecBase
{
public:
    static HRESULT Create(CCmdCodecBase** ppCodec) { return CreateCodec<CAdornCSCodec>(ppCodec); }

private:
    void CodeBody() override;
    void DecodeBody() override;

    void CodeSkin();

    // False after a failure, whose error code has then been decoded too.
    bool DecodeResult();
};
