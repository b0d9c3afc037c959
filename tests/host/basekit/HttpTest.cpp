#include "RuntimeTest.h"
#include "ScriptedHttpServer.h"

#include <basekit/FileSystem.h>
#include <basekit/Http.h>

using namespace testing;

namespace
{
class Http : public RuntimeTest, public CZKHttpDownloadSink
{
protected:
    Http() { m_pTransfer->SetUIInterface(this); }

    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override
    {
        EXPECT_EQ(pDownload, m_pTransfer.get());
        EXPECT_EQ(GetCurrentThreadId(), m_dwUiThread);
        m_vecCodes.push_back(dwErrorCode);
        if (m_onComplete)
            std::exchange(m_onComplete, nullptr)();
    }

    DWORD Finish(BOOL bStarted)
    {
        const bool bFinished = bStarted && WaitFor([this] { return !m_vecCodes.empty(); });
        EXPECT_TRUE(bFinished);
        return bFinished ? std::exchange(m_vecCodes, {}).back() : MAXDWORD;
    }

    DWORD Fetch(std::string_view path) { return Finish(m_pTransfer->DownloadToBuffer(m_server.Url(path))); }

    std::optional<std::string> Body() const
    {
        const BYTE* pBytes = nullptr;
        DWORD cbBytes = 0;
        if (!m_pTransfer->GetDownloadedBuffer(&pBytes, &cbBytes))
            return {};
        return ToText({pBytes, cbBytes});
    }

    void StartHeldDownload(const std::string& path)
    {
        m_server.Hold(path);
        ASSERT_TRUE(m_pTransfer->Download(m_server.Url(path)));
        ASSERT_TRUE(WaitFor([&] { return !m_server.Requests(path).empty(); }));
    }

    const DWORD m_dwUiThread = GetCurrentThreadId();
    CScriptedHttpServer m_server;
    std::unique_ptr<CZKHttpUploadStandard> m_pTransfer = std::make_unique<CZKHttpUploadStandard>();
    std::vector<DWORD> m_vecCodes;
    std::function<void()> m_onComplete;
};
} // namespace

TEST_F(Http, SendsHeadersInOrderAndKeepsTheReply)
{
    m_server.SetReply("/info", {.headers = {{"X-Total", "12"}, {"X-Empty", ""}}, .body = "answer"});
    m_pTransfer->AddInfo(L"X-CMD", L"0001");
    m_pTransfer->AddInfo(L"X-KEY", L"k");
    m_pTransfer->AddInfo(L"x-cmd", L"0006");
    m_pTransfer->AddInfo(L"X-Value", L"1\r\nX-Smuggled: 1");
    m_pTransfer->AddInfo(L"X-Name: 1\nX-Smuggled", L"1");

    EXPECT_EQ(Fetch("/info?uin=7&name=a%20b%2B#top"), kHttpSucceeded);

    HttpRequest request = m_server.Requests().at(0);
    std::erase_if(request.headers, [](const auto& header) { return !header.first.starts_with("X-"); });
    EXPECT_THAT(request.headers, ElementsAre(Pair("X-CMD", "0006"), Pair("X-KEY", "k")));
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.query, "uin=7&name=a%20b%2B");

    m_pTransfer->CancelDownload();
    CZKStringW strValue;
    EXPECT_TRUE(m_pTransfer->QueryInfo(L"X-TOTAL", strValue));
    EXPECT_FALSE(m_pTransfer->QueryInfo(L"X-Absent", strValue));
    EXPECT_EQ(strValue, L"12");
    EXPECT_EQ(Body(), "answer");
}

TEST_F(Http, CarriesMegabytesBothWays)
{
    std::string content;
    for (int i = 0; content.size() < 3 << 20; ++i)
        content += std::to_string(i);
    WriteTestFile(L"GlobalSysTemp:up.xml", content);
    m_server.SetHandler("/echo", [](const HttpRequest& request) { return HttpReply{.body = request.body}; });

    const BOOL bStarted = m_pTransfer->UploadFile(m_server.Url("/echo"), L"GlobalSysTemp:up.xml");
    FS::DeleteFileW(L"GlobalSysTemp:up.xml");

    EXPECT_EQ(Finish(bStarted), kHttpSucceeded);
    EXPECT_EQ(m_server.Requests().at(0).method, "POST");
    EXPECT_TRUE(Body() == content);
}

TEST_F(Http, DownloadedFileIsMovedOrGoesWithItsOwner)
{
    m_server.SetReply("/a.zip", {.body = "package"});
    EXPECT_EQ(Finish(m_pTransfer->Download(m_server.Url("/a.zip"))), kHttpSucceeded);
    EXPECT_FALSE(m_pTransfer->MoveDownloadFile(L"GlobalDataMisc:new//a.zip", FALSE));
    EXPECT_TRUE(m_pTransfer->MoveDownloadFile(L"GlobalDataMisc:new//a.zip", TRUE));

    EXPECT_EQ(Finish(m_pTransfer->Download(m_server.Url("/a.zip"))), kHttpSucceeded);
    EXPECT_EQ(ReadTestFile(m_pTransfer->GetDownloadedFilePath()), "package");
    m_pTransfer.reset();

    EXPECT_EQ(ReadTestFile(L"GlobalDataMisc:new\\a.zip"), "package");
    EXPECT_THAT(ListTree(L"GlobalSysTemp:"), IsEmpty());
}

TEST_F(Http, ReportsWhatBecameOfATransfer)
{
    const struct
    {
        HttpReply reply;
        Matcher<DWORD> code;
        std::optional<std::string> body;
    } cases[] = {
        {{.body = ""}, kHttpSucceeded, ""},
        {{.headers = {{"Transfer-Encoding", "chunked"}}, .body = "2\r\nab\r\n1\r\nc\r\n0\r\n\r\n"},
         kHttpSucceeded,
         "abc"},
        {{.nStatus = 302, .headers = {{"Location", "/moved"}}}, kHttpSucceeded, "here"},
        {{.nStatus = 304}, kHttpNotModified},
        {{.nStatus = 404, .body = "no such page"}, 404},
        {{.nStatus = 1}, Gt(kHttpNotModified)},
        {{.body = "0123456789", .cutOffAfter = 4}, Gt(kHttpNotModified)},
        {{.headers = {{"Content-Length", "5000000000"}}}, ERROR_FILE_TOO_LARGE},
    };
    m_server.SetReply("/moved", {.body = "here"});
    for (const auto& [reply, code, body] : cases)
    {
        SCOPED_TRACE(PrintToString(reply.nStatus) + " " + reply.body);
        m_server.SetReply("/", reply);
        EXPECT_THAT(Fetch("/"), code);
        EXPECT_EQ(Body(), body);
    }

    const CZKStringW strNobodyListens = CScriptedHttpServer().Url("/");
    EXPECT_GT(Finish(m_pTransfer->Download(strNobodyListens)), kHttpNotModified);
    EXPECT_EQ(m_pTransfer->GetDownloadedFilePath(), L"");
}

TEST_F(Http, RefusesToStartWhatItCannotDo)
{
    for (LPCWSTR pszUrl : {L"", L"file:///c:/windows/win.ini", L"ftp://127.0.0.1/a", L"c:\\a", L"http://",
                           L"http://127.0.0.1/a\r\nX-Smuggled: 1", LPCWSTR{}})
        EXPECT_FALSE(m_pTransfer->Download(pszUrl)) << pszUrl;
    EXPECT_FALSE(m_pTransfer->UploadFile(m_server.Url("/"), L"GlobalSysTemp:missing.xml"));

    FailCalls(Call::Transfer, L"/doomed");
    EXPECT_FALSE(m_pTransfer->Download(m_server.Url("/doomed")));

    Runtime::StopLoops();
    EXPECT_FALSE(m_pTransfer->Download(m_server.Url("/")));
}

TEST_F(Http, NothingCallsBackOnceATransferIsGivenUp)
{
    const ULONGLONG nStart = GetTickCount64();
    m_server.SetReply("/last", {});
    StartHeldDownload("/cancelled");
    m_pTransfer->CancelDownload();
    StartHeldDownload("/replaced");
    StartHeldDownload("/destroyed");
    m_pTransfer = std::make_unique<CZKHttpUploadStandard>();
    m_pTransfer->SetUIInterface(this);
    for (const char* pszPath : {"/cancelled", "/replaced", "/destroyed"})
        m_server.Release(pszPath);
    EXPECT_EQ(Fetch("/last"), kHttpSucceeded);

    StartHeldDownload("/shut-down");
    Runtime::Shutdown();
    Runtime::Startup(DataFolder());
    m_server.Release("/shut-down");
    Runtime::RunUntilIdle();

    EXPECT_THAT(m_vecCodes, IsEmpty());
    EXPECT_LT(GetTickCount64() - nStart, 15'000u) << "Giving up waited for a time-out.";
}

TEST_F(Http, CallbackMayStartAnotherTransferOrDeleteTheObject)
{
    m_server.SetReply("/second", {});
    m_onComplete = [this] {
        EXPECT_TRUE(m_pTransfer->Download(m_server.Url("/second")));
        m_onComplete = [this] { m_pTransfer.reset(); };
    };

    ASSERT_TRUE(m_pTransfer->Download(m_server.Url("/first")));
    ASSERT_TRUE(WaitFor([this] { return !m_pTransfer; }));
    EXPECT_THAT(m_vecCodes, ElementsAre(404, kHttpSucceeded));
}
