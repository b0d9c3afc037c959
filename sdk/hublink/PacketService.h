#pragma once

#include <basekit/CmdCodec.h>

// The key under which a request names its command (a WORD).
constexpr LPCWSTR kKeyCommand = L"wCsCmdNo:";

// Exactly one of the two comes for each request that was sent. A reply that doesn't decode counts as none.
DECLARE_UUID(ICSReplyEvents, "FB5B41B8-E2C2-4239-98B6-98ECD5C009D3");
struct ICSReplyEvents : IUnknown
{
    STDMETHOD(OnRecvReply)(IZKData* pReply, IZKData* pRequest) = 0;
    STDMETHOD(OnTimeout)(IZKData* pRequest) = 0;
};

// Every push goes to every extension of this point, which tells its own by their numbers.
DECLARE_UUID(ISysMsgEvents, "533897A7-574E-4EB1-8FD4-1F0DC034E2C5");
struct ISysMsgEvents : IUnknown
{
    STDMETHOD(OnSysMsg)(WORD wMessage, IUnknown* pSender, IZKBuffer* pBody) = 0;
};

DECLARE_UUID(ICSPacketService, "1711D8B8-C363-48B9-9F66-C34047861954");
struct ICSPacketService : IUnknown
{
    // Holds all three until the reply or the time-out has been delivered.
    STDMETHOD(SendUDPPackage)(IZKData* pRequest, CCmdCodecBase* pCodec, ICSReplyEvents* pSink) = 0;
};
