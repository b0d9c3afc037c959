#pragma once

#include "CFCmdCodec.h"
#include "ComSink.h"
#include "Commands.h"
#include "FontLog.h"
#include "HostServices.h"

// Sends one sub-command of the custom fonts' command and checks its replies. Any number may be under way, and none
// is repeated. The Fetcher supplies kResultLogLine and, if it wants the reply, OnSuccess.
template <class Fetcher, BYTE cSubCmd>
class CZKCFCommandFetcher
{
protected:
    CZKCFCommandFetcher()
    {
        m_replySink->template SetHandler<&ICSReplyEvents::OnRecvReply>(&CZKCFCommandFetcher::OnRecvReply);
        m_replySink->template SetHandler<&ICSReplyEvents::OnTimeout>(&CZKCFCommandFetcher::OnTimeout);
    }

    // setFields adds what the request holds after the user's number.
    HRESULT Send(DWORD dwUin, LPCWSTR pszLogLine, const std::invocable<IZKData&> auto& setFields)
    {
        const CComPtr<IZKData> spRequest = CreateRequest(FontCommand::kNumber, cSubCmd);
        if (!spRequest)
            return E_OUTOFMEMORY;

        spRequest->SetDWord(FontCommand::kKeyUin, dwUin);
        setFields(*spRequest);

        CComPtr<CCmdCodecBase> spCodec;
        CComPtr<ICSPacketService> spService;
        if (FAILED(CZKCFCmdCodec::CreateCmdCodec(&spCodec)) || !GetCSPacketService(&spService))
            return E_FAIL;

        FONT_LOG(L"%s", pszLogLine);
        return SUCCEEDED(spService->SendUDPPackage(spRequest, spCodec, m_replySink)) ? S_OK : E_FAIL;
    }

private:
    HRESULT OnRecvReply(IZKData* pReply, IZKData*)
    {
        if (!pReply)
            return E_INVALIDARG;
        if (ReadByte(pReply, kKeySubCmd, kNoSubCmd) != cSubCmd)
            return E_FAIL;

        const BYTE cResult = ReadByte(pReply, FontCommand::kKeyResult, kNoResult);
        FONT_LOG(Fetcher::kResultLogLine, cResult, ReadDWord(pReply, FontCommand::kKeyErrorCode));

        // A fetcher that reads nothing from its reply has nothing to lose by a failure.
        if constexpr (requires { &Fetcher::OnSuccess; })
        {
            if (cResult != 0)
                return E_FAIL;
            static_cast<Fetcher*>(this)->OnSuccess(pReply);
        }
        return S_OK;
    }

    HRESULT OnTimeout(IZKData*) { return S_OK; }

    ComSinkHolder<Fetcher, ICSReplyEvents> m_replySink{static_cast<Fetcher*>(this)};
};
