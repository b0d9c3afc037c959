#include "Commands.h"

#include "HostServices.h"
#include "Logging.h"

CComPtr<IZKData> CreateRequest(WORD wCommand, BYTE cSubCmd)
{
    CComPtr<IZKData> spRequest = Util::Data::CreateZKData();
    if (spRequest)
    {
        spRequest->SetWord(kKeyCommand, wCommand);
        spRequest->SetByte(kKeySubCmd, cSubCmd);
    }
    return spRequest;
}

HRESULT SendCommand(IZKData* pRequest, CodecCreator pfnCreateCodec, ICSReplyEvents* pSink)
{
    CComPtr<CCmdCodecBase> spCodec;
    CComPtr<ICSPacketService> spService;
    if (!pRequest || FAILED(pfnCreateCodec(&spCodec)) || !GetCSPacketService(&spService))
        return E_FAIL;

    return SUCCEEDED(spService->SendUDPPackage(pRequest, spCodec, pSink)) ? S_OK : E_FAIL;
}

CComPtr<IZKData> DecodePush(IZKBuffer* pBody, CodecCreator pfnCreateCodec)
{
    CComPtr<CCmdCodecBase> spCodec;
    if (FAILED(pfnCreateCodec(&spCodec)))
        return nullptr;

    CComPtr<IZKData> spPush;
    if (SUCCEEDED(spCodec->DecodeBuffer(pBody, &spPush)) && spPush)
        return spPush;

    // Whichever feature the push is for, the log files it under this tag.
    LOG_ERROR(L"Adornment", L"SysMsg decode error, time %lu", GetTickCount());
    return nullptr;
}
