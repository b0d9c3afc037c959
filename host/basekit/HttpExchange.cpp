/*
 * Performs one HTTP request through asynchronous WinHTTP while the calling thread blocks.
 * CExchange opens the handles, sends the request, reads the head and then the body, and the first
 * step that fails ends the run. Each asynchronous step goes through Await, which sleeps until
 * OnStatus signals the step's end or the caller's abort event is set. The buffers that WinHTTP
 * touches lie in a SharedState, which can outlive the CExchange. ParseUrl prepares the address
 * that a request needs.
 */
#include "HttpExchange.h"

#include <basekit/Convert.h>
#include <com/Handle.h>

#include <winhttp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <ranges>

namespace
{
// In milliseconds, applied separately to resolving, connecting, sending and receiving. It bounds
// each of these, not the whole exchange.
constexpr int kTimeout = 30'000;
constexpr size_t kMaxBodySize = 64 << 20;

using UniqueInternet = UniqueHandle<HINTERNET, WinHttpCloseHandle>;

// What WinHTTP reads and writes during a request. After an abort it may do so until it reports the handle closed.
struct SharedState
{
    // A reference to itself, set in Open and dropped in OnStatus. It keeps the buffers alive after
    // an aborted CExchange has gone.
    std::shared_ptr<SharedState> spUntilClosed;
    // The event resets itself, so each wait uses up one signal and the next step starts with a
    // clear event.
    UniqueKernelHandle stepDone{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<DWORD> dwError = ERROR_SUCCESS;
    DWORD cbRead = 0;
    CZKBuffer bufRequestBody;
    std::array<BYTE, 64 << 10> piece;
};

void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD dwStatus, void* pInfo, DWORD cbInfo)
{
    SharedState& state = *reinterpret_cast<SharedState*>(context);
    if (dwStatus == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING)
    {
        // This may be the last reference and destroy the state, so nothing may touch the state
        // afterwards. The exchange empties the member before the object goes.
        std::exchange(state.spUntilClosed, nullptr);
        return;
    }

    if (dwStatus == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
        state.dwError = static_cast<WINHTTP_ASYNC_RESULT*>(pInfo)->dwError;
    // For this status the length is the number of bytes read; 0 marks the end of the body.
    if (dwStatus == WINHTTP_CALLBACK_STATUS_READ_COMPLETE)
        state.cbRead = cbInfo;
    // Comes last, because the waiting thread reads the error and the byte count as soon as it
    // wakes.
    SetEvent(state.stepDone.get());
}

// Takes a request through its steps. They are asynchronous only so that the wait for each can be given up.
class CExchange
{
public:
    explicit CExchange(HANDLE hAbortEvent) : m_hAbortEvent(hAbortEvent) {}

    Http::Reply Run(Http::Request request)
    {
        // A partial body is thrown away, while the code and any headers already read stay in the
        // reply.
        if (!Open(request) || !Send(request) || !ReadHead() || !ReadBody())
            m_reply.bufBody = {};
        return std::move(m_reply);
    }

private:
    bool Open(const Http::Request& request)
    {
        m_session.reset(WinHttpOpen(L"Lumo", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC));
        if (!m_session || !WinHttpSetTimeouts(m_session.get(), kTimeout, kTimeout, kTimeout, kTimeout))
            return Fail(GetLastError());

        const Http::Address& address = request.address;
        m_connection.reset(WinHttpConnect(m_session.get(), address.host.c_str(), address.wPort, 0));
        if (!m_connection)
            return Fail(GetLastError());

        m_request.reset(WinHttpOpenRequest(m_connection.get(), request.body ? L"POST" : L"GET",
                                           address.resource.c_str(), nullptr, nullptr, nullptr,
                                           address.bSecure ? WINHTTP_FLAG_SECURE : 0));
        // The context is set before the callback is installed. A request that is closed without
        // having been sent then still reports its closing with the right state.
        if (!m_request || !SetOption(WINHTTP_OPTION_DISABLE_FEATURE, DWORD{WINHTTP_DISABLE_KEEP_ALIVE}) ||
            !SetOption(WINHTTP_OPTION_CONTEXT_VALUE, GetContext()))
            return Fail(GetLastError());

        // The completion flags don't include the closing of the handle, and without that notice
        // the state would never be released.
        constexpr DWORD kEvents = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING;
        if (WinHttpSetStatusCallback(m_request.get(), OnStatus, kEvents, 0) == WINHTTP_INVALID_STATUS_CALLBACK)
            return Fail(GetLastError());

        // Only now is the callback in place that will break this cycle. Set before an early
        // return, it would leak the state.
        m_spState->spUntilClosed = m_spState;
        return true;
    }

    bool Send(Http::Request& request)
    {
        std::wstring headers;
        for (const auto& [strName, strValue] : request.vecHeaders)
            headers += (strName + L": " + strValue + L"\r\n").View();

        // The body moves into the shared state because WinHTTP may still read it after an abort.
        // Without a body the buffer is empty and the length 0.
        CZKBuffer& bufBody = m_spState->bufRequestBody = std::move(request.body).value_or(CZKBuffer());
        const auto cbBody = static_cast<DWORD>(bufBody.size());
        return Await(WinHttpSendRequest(m_request.get(), headers.empty() ? nullptr : headers.c_str(),
                                        static_cast<DWORD>(headers.size()), bufBody.data(), cbBody, cbBody,
                                        GetContext()));
    }

    bool ReadHead()
    {
        if (!Await(WinHttpReceiveResponse(m_request.get(), nullptr)))
            return false;

        // The raw headers are separated by null characters. Parts without a colon, such as the
        // status line "HTTP/1.1 200 OK", are passed over.
        const std::wstring head = Query(WINHTTP_QUERY_RAW_HEADERS);
        for (const auto& part : std::views::split(head, L'\0'))
        {
            const std::wstring_view line(part.begin(), part.end());
            // "ETag:  x" gives "ETag" and "x". For "X-Empty:" the search finds nothing, and min
            // turns that into the line's length of 8, so the value is empty and substr doesn't
            // throw.
            if (const size_t nColon = line.find(L':'); nColon != line.npos)
                m_reply.vecHeaders.emplace_back(
                    line.substr(0, nColon),
                    line.substr(std::min(line.find_first_not_of(L' ', nColon + 1), line.size())));
        }

        DWORD dwStatus = 0;
        StrToDWord(Query(WINHTTP_QUERY_STATUS_CODE).c_str(), dwStatus);
        // Not an error, but false skips ReadBody, since such a reply carries no body.
        if (dwStatus == HTTP_STATUS_NOT_MODIFIED)
        {
            m_reply.dwCode = kHttpNotModified;
            return false;
        }
        // 200 to 299 go on to the body. Another status, such as 404, becomes the reply's code.
        return (dwStatus >= HTTP_STATUS_OK && dwStatus < HTTP_STATUS_AMBIGUOUS) || Fail(dwStatus);
    }

    // WinHTTP takes a closed connection for the body's end, so we compare the length. A chunked body has none, and
    // Wine doesn't report one that is cut off.
    bool ReadBody()
    {
        // Without the header the text is empty and the number 0, so only the read of zero bytes
        // decides where the body ends.
        const ULONGLONG cbPromised = _wcstoui64(Query(WINHTTP_QUERY_CONTENT_LENGTH).c_str(), nullptr, 10);
        CZKBuffer& bufBody = m_reply.bufBody;
        auto& piece = m_spState->piece;
        // A promised length over the limit fails before the first read. A body without one is
        // checked before every read, so it can exceed the limit by at most one piece before it is
        // refused.
        while (std::max<ULONGLONG>(cbPromised, bufBody.size()) <= kMaxBodySize)
        {
            if (!Await(WinHttpReadData(m_request.get(), piece.data(), static_cast<DWORD>(piece.size()), nullptr)))
                return false;
            // With 1000 bytes promised and 600 received, the end of the data is a failure.
            if (m_spState->cbRead == 0)
                return bufBody.size() >= cbPromised || Fail(ERROR_HANDLE_EOF);
            bufBody.insert(bufBody.end(), piece.begin(), piece.begin() + m_spState->cbRead);
        }
        return Fail(ERROR_FILE_TOO_LARGE);
    }

    bool Await(BOOL bStepStarted)
    {
        if (!bStepStarted)
            return Fail(GetLastError());

        // The wait reports the lowest signalled index, so an abort wins when the step has ended as
        // well. A wait that fails also counts as cancelled.
        const HANDLE events[] = {m_hAbortEvent, m_spState->stepDone.get()};
        if (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1)
            return Fail(ERROR_CANCELLED);
        return m_spState->dwError == ERROR_SUCCESS || Fail(m_spState->dwError);
    }

    // No failure may read as one of the two codes of success.
    bool Fail(DWORD dwCode)
    {
        m_reply.dwCode = dwCode > kHttpNotModified ? dwCode : ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
        return false;
    }

    DWORD_PTR GetContext() const { return reinterpret_cast<DWORD_PTR>(m_spState.get()); }

    bool SetOption(DWORD dwOption, auto value)
    {
        return WinHttpSetOption(m_request.get(), dwOption, &value, sizeof(value));
    }

    std::wstring Query(DWORD dwWhat) const
    {
        DWORD cbText = 0;
        // The first call only finds the size in bytes, including the terminator. The text keeps
        // that terminator: c_str() readers stop at it, and ReadHead sees just an empty part
        // without a colon.
        WinHttpQueryHeaders(m_request.get(), dwWhat, nullptr, nullptr, &cbText, nullptr);
        std::wstring text(cbText / sizeof(wchar_t), L'\0');
        return WinHttpQueryHeaders(m_request.get(), dwWhat, nullptr, text.data(), &cbText, nullptr) ? text : L"";
    }

    // Borrowed from the caller, who must keep it open during Run.
    HANDLE m_hAbortEvent;
    std::shared_ptr<SharedState> m_spState = std::make_shared<SharedState>();
    // Members are destroyed in reverse order, so the request closes before its connection and the
    // connection before its session.
    UniqueInternet m_session;
    UniqueInternet m_connection;
    UniqueInternet m_request;
    Http::Reply m_reply;
};
} // namespace

std::optional<Http::Address> Http::ParseUrl(std::wstring_view url)
{
    const std::wstring text(url.substr(0, url.find(L'#')));
    // A length of MAXDWORD with a null pointer makes WinHttpCrackUrl return pointers into the text
    // instead of copying.
    URL_COMPONENTS parts{.dwStructSize = sizeof(parts), .dwHostNameLength = MAXDWORD, .dwUrlPathLength = MAXDWORD};
    if (std::ranges::any_of(text, [](wchar_t ch) { return ch < L' '; }) ||
        !WinHttpCrackUrl(text.c_str(), 0, 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) ||
        parts.dwHostNameLength == 0)
        return {};

    // The pointers lead into the local text, so everything is copied here. The host needs its
    // length, as no null follows it; the resource runs to the text's end and so includes the
    // query, as in "/a?b=1".
    return Address{
        .bSecure = parts.nScheme == INTERNET_SCHEME_HTTPS,
        .host = {parts.lpszHostName, parts.dwHostNameLength},
        .wPort = parts.nPort,
        .resource = parts.lpszUrlPath ? parts.lpszUrlPath : L"",
    };
}

Http::Reply Http::Exchange(Request request, HANDLE hAbortEvent)
{
    return CExchange(hAbortEvent).Run(std::move(request));
}
