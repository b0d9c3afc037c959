#include "Login.h"
#include "Session.h"
#include "basekit/HostLog.h"

namespace
{
// A request on its way, with what it takes to deliver the outcome.
struct PendingCommand
{
    WORD wCommand;
    CComPtr<IZKData> spRequest;
    CComPtr<CCmdCodecBase> spCodec;
    CComPtr<ICSReplyEvents> spSink;

    void operator()(CPacketReader* pAnswer) const
    {
        CComPtr<IZKData> spReply;
        if (pAnswer && SUCCEEDED(spCodec->DecodeBuffer(Util::Data::CreateZKBuffer(pAnswer->Rest()), &spReply)))
        {
            spSink->OnRecvReply(spReply, spRequest);
            return;
        }

        HostLog::Write(kLogLevelError, L"Hublink", L"Command 0x%X got %s", wCommand,
                       pAnswer ? L"a reply that doesn't decode" : L"no reply");
        spSink->OnTimeout(spRequest);
    }
};

// Carries the plug-in's commands to the server.
class CPacketService : public CComImplements<ICSPacketService>
{
public:
    STDMETHODIMP SendUDPPackage(IZKData* pRequest, CCmdCodecBase* pCodec, ICSReplyEvents* pSink) override
    {
        PendingCommand command{0, pRequest, pCodec, pSink};
        if (!pRequest || !pCodec || !pSink || FAILED(pRequest->GetWord(kKeyCommand, &command.wCommand)))
            return E_INVALIDARG;

        CComPtr<IZKBuffer> spBody;
        RETURN_IF_FAILED(pCodec->CodeZKData(pRequest, &spBody));

        CLogin* pLogin = CLogin::Current();
        if (!pLogin || Diagnostics::ShouldFail(Diagnostics::Call::Send, CZKStringW::Format(L"0x%X", command.wCommand)))
            return E_FAIL;

        CZKCommPack body;
        body.AddWord(command.wCommand);
        body.AddBytes(spBody->Bytes());
        const bool bSent = pLogin->GetConnection().Ask(PacketKind::Command, body, Session::kRequestTimeoutMs, command);
        return bSent ? S_OK : E_FAIL;
    }
};
} // namespace

CComPtr<ICSPacketService> Session::CreatePacketService()
{
    return MakeObject<CPacketService>();
}
