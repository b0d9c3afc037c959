#pragma once

#include <hublink/PacketService.h>

#include <new>

// What the client-server commands of all features have in common.

constexpr LPCWSTR kKeySubCmd = L"cSubCmd";

// Presets for reading a reply: a missing sub-command matches none, and a missing result is a failure.
constexpr BYTE kNoSubCmd = 0xFF;
constexpr BYTE kNoResult = 0xFF;

// A tree that holds the command number and the sub-command, or none.
CComPtr<IZKData> CreateRequest(WORD wCommand, BYTE cSubCmd);

// A codec serves one request and its reply, or one push.
template <class Codec>
HRESULT CreateCodec(CCmdCodecBase** ppCodec)
{
    const CComPtr<CCmdCodecBase> spCodec = new (std::nothrow) Codec;
    return spCodec ? spCodec.CopyTo(ppCodec) : E_FAIL;
}

using CodecCreator = HRESULT (*)(CCmdCodecBase** ppCodec);

// E_FAIL when there is no request, codec or packet service, or when the send fails.
HRESULT SendCommand(IZKData* pRequest, CodecCreator pfnCreateCodec, ICSReplyEvents* pSink);

// None when the body doesn't decode, which is logged.
CComPtr<IZKData> DecodePush(IZKBuffer* pBody, CodecCreator pfnCreateCodec);
