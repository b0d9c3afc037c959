/*
 * Runs a client against a scripted server and brings trouble to it: a failing call, a sudden end
 * or spoilt inputs. Every step goes through Do, which waits until the client is at rest and throws
 * CutOff once the last moment has come. The kind of a spoilt input waits in m_unsentKinds until
 * the next packet, reply or served file takes it over, and it enters the tally when that reaches
 * the client. So an input must be sent or served before one for another packet or file is spoilt.
 */
#include "Visit.h"

#include "ZipWriter.h"
#include "client/adornment/Skin.h"

#include <basekit/Convert.h>

using namespace testing;
using Util::Convert::Utf8FromWS;

namespace
{
// Must exceed the time that the client waits for a reply, or TidyUp would leave requests pending.
constexpr DWORD kCommandTimeoutMs = 11'000;

// The first byte of the body tells sub-commands apart, so the body can't be empty. The reply 01 to
// command 0x160 is counted as "reply 0x160/1".
std::string KindOf(const char* pszWhat, WORD wNumber, const std::string& body)
{
    return (std::ostringstream() << pszWhat << " 0x" << std::hex << wNumber << "/" << int{body.at(0)}).str();
}
} // namespace

CVisit::CVisit(const Trouble& trouble) : m_trouble(trouble)
{
    FailCallsIf(Call::Send, [this](std::wstring_view) {
        CountMoment();
        return false;
    });

    // A spoilt address may be anybody's.
    FailCallsIf(Call::Transfer, [this](std::wstring_view url) {
        CountMoment();
        // True makes the transfer fail, so nothing is fetched from any address but the test
        // server's.
        return !url.starts_with(m_server.Http().Url("/").View());
    });
}

CVisit::~CVisit()
{
    // The client stops first, so that it can't write any more files while the folders are checked.
    Logout();
    ExpectNoStrayFiles();

    // It lies outside the visit's folders.
    if (!m_customSkin.empty())
        std::filesystem::remove_all(m_customSkin.parent_path());
}

void CVisit::Begin()
{
    m_bBegun = true;
    // Calls are counted from the same point as the failing call, so each number up to CallsMade of
    // one visit can serve as the failing call of another.
    m_nCallsBefore = CallCount();
    FailNthCall(m_trouble.nFailingCall);
}

std::string CVisit::Package(const std::string& kind, const CMutator::Files& files)
{
    // Seven packages in eight are spoilt. With odds of 1, ChooseToSpoil agrees and notes the kind.
    if (m_trouble.pTally && m_mutator.Below(8) != 0 && ChooseToSpoil(kind, 1))
        return m_mutator.Package(files);

    CZipWriter archive;
    for (const auto& [name, content] : files)
        archive.Add(name, content);
    return archive.Finish();
}

std::string CVisit::Serve(const std::string& path, const std::string& body, const HttpHeaders& headers)
{
    constexpr size_t kOddsOfBrokenReply = 30;
    // Requests made so far got the old reply, so they are counted before its kinds are replaced.
    CountDownloads();
    m_server.Http().SetReply(
        path, Spoil("HTTP reply", kOddsOfBrokenReply, &CMutator::Reply, {.headers = headers, .body = body}));
    m_mapServedKinds[path] = std::exchange(m_unsentKinds, {});
    return Utf8FromWS(m_server.Http().Url(path).View());
}

void CVisit::Answer(WORD wCommand, size_t nOdds, const std::string& reply)
{
    // Filed under the first byte of the good reply, so a reply whose first byte was spoilt is
    // still found. Spoil runs before the exchange, which then takes along the kind it has noted.
    m_mapReplies[{wCommand, reply.at(0)}] = {Spoil(KindOf("reply", wCommand, reply), nOdds, &CMutator::Bytes, reply),
                                             std::exchange(m_unsentKinds, {})};
    m_server.OnCommand(wCommand, [=, this](const CZKBuffer& bufRequest) -> std::optional<CZKBuffer> {
        const auto it = m_mapReplies.find({wCommand, bufRequest.at(0)});
        if (it == m_mapReplies.end() || IsCutOff())
            return std::nullopt;

        // Empties the list, so a reply that is sent several times is counted once.
        Count(it->second.kinds);
        return ToBytes(it->second.body);
    });
}

void CVisit::GiveCustomSkin(const std::string& picture)
{
    m_customSkin = Skin::Custom().strPicture.View();
    WriteTestFile(m_customSkin.c_str(), picture);
}

bool CVisit::Start()
{
    if (TryConnect())
        return false;

    Do([this] { Client().CompleteLogin(); });
    return true;
}

void CVisit::Push(WORD wMessage, size_t nOdds, const std::string& body)
{
    constexpr BYTE kPushPacket = 4;
    SendPacket(kPushPacket, ToText(CZKBuffer{HIBYTE(wMessage), LOBYTE(wMessage)}) +
                                Spoil(KindOf("push", wMessage, body), nOdds, &CMutator::Bytes, body));
}

void CVisit::SendPacket(BYTE cKind, const std::string& body)
{
    // Counted before sending, because Do may leave by an exception.
    Count(m_unsentKinds);
    Do([&] { m_server.Send(cKind, 0, ToBytes(body)); });
}

void CVisit::Do(const std::function<void()>& action)
{
    action();
    CountMoment();

    // The wait ends between any two messages, so a cut leaves tasks, requests and transfers pending.
    while (!IsCutOff())
    {
        if (Diagnostics::GetTransferCount() == 0)
            m_server.Sync();
        // Looked at again, because the commands that Sync dealt with may have started transfers.
        if (Diagnostics::GetTransferCount() == 0 && !IsCutOff())
            return;
        ASSERT_TRUE(WaitFor([this] { return Diagnostics::GetTransferCount() == 0 || IsCutOff(); }))
            << "A transfer hangs.";
    }
    throw CutOff();
}

void CVisit::Pass(DWORD dwMilliseconds)
{
    Do([=] { Advance(dwMilliseconds); });
}

void CVisit::Use(void (*action)(const Ui::Target&), const Ui::Target& target)
{
    if (Ui::IsShown(target))
        Do([&] { action(target); });
}

void CVisit::Click(std::initializer_list<LPCWSTR> names)
{
    for (const LPCWSTR pszName : names)
        Use(Ui::Click, pszName);
}

void CVisit::TidyUp()
{
    Do([] {
        for (const CComPtr<CFrame>& spFrame : CFrame::OpenFrames())
        {
            if (spFrame->Name() != L"MainPanel")
                SendMessageW(spFrame->Window(), WM_CLOSE, 0, 0);
        }
    });
    Pass(kCommandTimeoutMs);
    CountDownloads();
}

bool CVisit::ChooseToSpoil(const std::string& kind, size_t nOdds)
{
    if (!m_trouble.pTally || m_mutator.Below(nOdds) != 0)
        return false;

    m_unsentKinds.push_back(kind);
    return true;
}

// The tally may be null, but then ChooseToSpoil has noted no kinds and the loop has nothing to do.
void CVisit::Count(Kinds& kinds)
{
    for (const std::string& kind : std::exchange(kinds, {}))
        ++(*m_trouble.pTally)[kind];
}

void CVisit::CountDownloads()
{
    const std::vector<HttpRequest> vecRequests = m_server.Http().Requests();
    for (; m_nRequestsCounted < vecRequests.size(); ++m_nRequestsCounted)
        Count(m_mapServedKinds[vecRequests[m_nRequestsCounted].path]);
}

void CVisit::ExpectNoStrayFiles() const
{
    EXPECT_THAT(ListTree(DataFolder()),
                Each(AnyOf("lumo.log", "Misc/", StartsWith("Misc/LumoVip/"), StartsWith("Misc/CustomFont/"),
                           StartsWith("Temp/"), StartsWith("Users/"))));

    const auto expectNoneIn = [](const std::filesystem::path& folder) {
        for (const char* pszEnding : {"", ".url", ".zip"})
            EXPECT_FALSE(std::filesystem::exists(folder / kStrayName += pszEnding)) << folder;
    };
    expectNoneIn(std::filesystem::current_path());
    // Goes up from the data folder to the root of the drive: for C:\A\B it looks in C:\A and then
    // in C:\.
    for (std::filesystem::path folder = DataFolder().View(); folder.has_relative_path();)
        expectNoneIn(folder = folder.parent_path());
}
