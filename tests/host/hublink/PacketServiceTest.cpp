#include "HublinkTest.h"
#include "common/HostObject.h"

#include <basekit/DataReaders.h>

using namespace testing;

namespace
{
constexpr WORD kCommand = 0x1B7;

class CWordCodec : public CCmdCodecBase
{
    void CodeBody() override { CodeNumber(L"wValue", ZK_DATA_WORD); }
    void DecodeBody() override { DecodeNumber(L"wValue", ZK_DATA_WORD); }
};

// What was asked and what was answered, or kTimedOut.
using Outcome = std::pair<int, int>;
constexpr int kTimedOut = -1;

class CSink : public CComImplements<ICSReplyEvents>
{
public:
    explicit CSink(std::function<void(Outcome)> record) : m_record(std::move(record)) {}

    STDMETHODIMP OnRecvReply(IZKData* pReply, IZKData* pRequest) override
    {
        m_record({ReadInt(pRequest, L"wValue"), ReadInt(pReply, L"wValue", kTimedOut)});
        return S_OK;
    }

    STDMETHODIMP OnTimeout(IZKData* pRequest) override { return OnRecvReply(nullptr, pRequest); }

private:
    std::function<void(Outcome)> m_record;
};

class PacketService : public HublinkTest
{
protected:
    PacketService() { LogIn(); }

    HRESULT Send(
        WORD wValue, const std::function<void()>& then = [] {})
    {
        const CComPtr<IZKData> spRequest = Util::Data::CreateZKData();
        spRequest->SetWord(kKeyCommand, kCommand);
        spRequest->SetWord(L"wValue", wValue);
        const auto spSink = MakeObject<CSink>([this, then](Outcome outcome) {
            then();
            m_vecOutcomes.push_back(outcome);
        });
        return m_spService->SendUDPPackage(spRequest, CComPtr<CCmdCodecBase>(new CWordCodec), spSink);
    }

    const CComPtr<ICSPacketService> m_spService = Session::CreatePacketService();
    std::vector<Outcome> m_vecOutcomes;
};
} // namespace

TEST_F(PacketService, EachRequestGetsExactlyOneOutcome)
{
    for (const WORD wValue : {1, 2, 3, 4})
        ASSERT_EQ(Send(wValue), S_OK);
    const auto vecRequests = m_server.Requests(kCommand);
    ASSERT_EQ(vecRequests.size(), 4u);
    EXPECT_EQ(vecRequests[1].bufBody, Bytes("0002"));

    m_server.Reply(vecRequests[1], Bytes("0014"));
    m_server.Reply(vecRequests[1], Bytes("0015"));
    m_server.Reply(kCommand, Bytes("000A"));
    m_server.Reply(kCommand, Bytes("1E"));
    Advance(Session::kRequestTimeoutMs - 1);
    EXPECT_THAT(m_vecOutcomes, ElementsAre(Pair(2, 20), Pair(1, 10), Pair(3, kTimedOut)));

    m_vecOutcomes.clear();
    Advance(1);
    m_server.Reply(kCommand, Bytes("0028"));
    EXPECT_THAT(m_vecOutcomes, ElementsAre(Pair(4, kTimedOut)));
}

TEST_F(PacketService, ABurstAndWhatItsSinksSendNextAreAllAnswered)
{
    m_server.OnCommand(kCommand, [](const CZKBuffer& bufBody) { return bufBody; });
    for (WORD i = 0; i < 100; ++i)
        Send(i, [this] { Send(1000); });
    m_server.Sync();

    ASSERT_EQ(m_vecOutcomes.size(), 200u);
    EXPECT_THAT(m_vecOutcomes, Each(Truly([](Outcome outcome) { return outcome.first == outcome.second; })));
}

TEST_F(PacketService, NobodyIsCalledAfterAFailedSendOrALogout)
{
    FailCalls(Call::Send, L"0x1B7");
    EXPECT_EQ(Send(1), E_FAIL);
    StopFailing();
    EXPECT_EQ(m_spService->SendUDPPackage(nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_THAT(m_server.Requests(kCommand), IsEmpty());

    Send(2, Session::Logout);
    Advance(1);
    Send(3);
    Advance(2 * Session::kRequestTimeoutMs);
    EXPECT_EQ(Send(4), E_FAIL);
    EXPECT_THAT(m_vecOutcomes, ElementsAre(Pair(2, kTimedOut)));
}
