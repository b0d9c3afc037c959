/*
 * Serves scripted replies over HTTP on the loopback address. One thread accepts connections, and
 * each connection gets a thread that reads a single request, records it, waits while its path is
 * held, and answers. The test's thread shares the handlers, held paths, requests and connections
 * with them under m_mutex. The destructor wakes and ends them all before the members go.
 */
#include "ScriptedHttpServer.h"

#include <basekit/Convert.h>

#include <gtest/gtest.h>

#include <winsock2.h>

#include <sstream>

namespace
{
constexpr std::string_view kEndOfHead = "\r\n\r\n";

// Header names match in any case. An empty result stands for a missing header as well as for an
// empty one.
std::string FindHeader(const HttpHeaders& headers, const std::string& name)
{
    for (const auto& [key, value] : headers)
    {
        if (_stricmp(key.c_str(), name.c_str()) == 0)
            return value;
    }
    return {};
}

bool ReceiveMore(SOCKET connection, std::string& bytes)
{
    char piece[16 << 10];
    const int cbPiece = recv(connection, piece, sizeof(piece), 0);
    // recv gives -1 on an error, which as a length would be huge; max turns it into 0.
    bytes.append(piece, std::max(cbPiece, 0));
    return cbPiece > 0;
}

HttpRequest ParseHead(const std::string& head)
{
    HttpRequest request;
    std::istringstream lines(head);
    std::string target;
    std::string version;
    lines >> request.method >> target >> version;
    // "/a?b=1" gives "/a" and "b=1". Without a '?' the path is the whole target, and min keeps the
    // start of the query from passing the end, where substr would throw.
    request.path = target.substr(0, target.find('?'));
    request.query = target.substr(std::min(request.path.size() + 1, target.size()));

    // Values end at '\r', and std::ws skips the '\n' that remains. At the blank line it reaches
    // the end of the text, so reading the next name fails and the loop ends.
    for (std::string name, value; std::getline(lines >> std::ws, name, ':') && std::getline(lines, value, '\r');)
        request.headers.emplace_back(name, value.erase(0, value.find_first_not_of(' ')));
    return request;
}

std::optional<HttpRequest> ReceiveRequest(SOCKET connection)
{
    std::string bytes;
    while (bytes.find(kEndOfHead) == bytes.npos)
    {
        if (!ReceiveMore(connection, bytes))
            return {};
    }

    const size_t cbHead = bytes.find(kEndOfHead) + kEndOfHead.size();
    HttpRequest request = ParseHead(bytes.substr(0, cbHead));
    request.body = bytes.substr(cbHead);
    // The part of the body that came with the head is already counted. The leading "0" turns a
    // missing header into 0 and leaves "12" at 12.
    for (const size_t cbBody = std::stoul("0" + request.Header("Content-Length")); request.body.size() < cbBody;)
    {
        if (!ReceiveMore(connection, request.body))
            return {};
    }
    return request;
}

void SendReply(SOCKET connection, HttpReply reply)
{
    // The length is that of the whole body even if cutOffAfter shortens it: with 100 bytes cut
    // after 40, the client is promised 100 and sees the connection close early.
    if (FindHeader(reply.headers, "Content-Length").empty() && FindHeader(reply.headers, "Transfer-Encoding").empty())
        reply.headers.emplace_back("Content-Length", std::to_string(reply.body.size()));

    std::string bytes = "HTTP/1.1 " + std::to_string(reply.nStatus) + " Scripted\r\nConnection: close";
    for (const auto& [name, value] : reply.headers)
        bytes += "\r\n" + name + ": " + value;
    bytes.append(kEndOfHead).append(reply.body, 0, reply.cutOffAfter.value_or(bytes.npos));
    send(connection, bytes.data(), static_cast<int>(bytes.size()), 0);
}

SOCKET OpenSocket()
{
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
    return socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}
} // namespace

std::string HttpRequest::Header(const std::string& name) const
{
    return FindHeader(headers, name);
}

CScriptedHttpServer::CScriptedHttpServer() : m_listener(OpenSocket())
{
    // The port is left at 0, so the system picks a free one, and getsockname then writes it into
    // the same address.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* pAddress = reinterpret_cast<sockaddr*>(&address);
    int cbAddress = sizeof(address);
    EXPECT_TRUE(bind(m_listener, pAddress, cbAddress) == 0 && listen(m_listener, SOMAXCONN) == 0 &&
                getsockname(m_listener, pAddress, &cbAddress) == 0)
        << "Can't listen on a port of its own.";

    m_wPort = ntohs(address.sin_port);
    m_acceptingThread = std::jthread([this] { Accept(); });
}

CScriptedHttpServer::~CScriptedHttpServer()
{
    {
        // Held requests wake up and give no answer, and shutdown ends any recv that is still
        // waiting.
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
        m_released.notify_all();
        for (const SOCKET connection : m_setConnections)
            shutdown(connection, SD_BOTH);
    }
    // Makes the blocked accept fail, which ends the accepting thread. It must be joined before the
    // list is cleared, because it adds to that list. Serving threads take m_mutex on their way
    // out, so the lock is no longer held here.
    closesocket(m_listener);
    m_acceptingThread.join();
    m_vecServingThreads.clear();
}

CZKStringW CScriptedHttpServer::Url(std::string_view path) const
{
    return L"http://127.0.0.1:" + DWordToStr(m_wPort) + Util::Convert::Utf8ToWS(path);
}

void CScriptedHttpServer::SetReply(const std::string& path, HttpReply reply)
{
    // The handler keeps the reply and hands out a copy for each request, so it lasts until it is
    // replaced.
    SetHandler(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void CScriptedHttpServer::SetHandler(const std::string& path, Handler handler)
{
    const std::lock_guard lock(m_mutex);
    m_mapHandlers[path] = std::move(handler);
}

void CScriptedHttpServer::Hold(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    m_setHeldPaths.insert(path);
}

void CScriptedHttpServer::Release(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    m_setHeldPaths.erase(path);
    m_released.notify_all();
}

std::vector<HttpRequest> CScriptedHttpServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecRequests;
}

std::vector<HttpRequest> CScriptedHttpServer::Requests(std::string_view path) const
{
    std::vector<HttpRequest> vecRequests = Requests();
    // The path was stored without its query, so it must match exactly.
    std::erase_if(vecRequests, [path](const HttpRequest& request) { return request.path != path; });
    return vecRequests;
}

void CScriptedHttpServer::Accept()
{
    for (SOCKET connection; (connection = accept(m_listener, nullptr, nullptr)) != INVALID_SOCKET;)
    {
        const std::lock_guard lock(m_mutex);
        // A connection that comes in after the destructor's shutdown loop would be missed by it,
        // so it is closed here.
        if (m_bStopping)
        {
            closesocket(connection);
            return;
        }

        m_setConnections.insert(connection);
        m_vecServingThreads.emplace_back([this, connection] { Serve(connection); });
    }
}

void CScriptedHttpServer::Serve(SOCKET connection)
{
    const std::optional<HttpRequest> request = ReceiveRequest(connection);
    if (const std::optional<HttpReply> reply = request ? Answer(*request) : std::nullopt)
        SendReply(connection, *reply);

    // Forgetting and closing the socket under one lock keeps the destructor from shutting down a
    // handle that is already closed.
    const std::lock_guard lock(m_mutex);
    m_setConnections.erase(connection);
    closesocket(connection);
}

std::optional<HttpReply> CScriptedHttpServer::Answer(const HttpRequest& request)
{
    std::unique_lock lock(m_mutex);
    // Recorded before the wait, so a test can see that a held request has arrived.
    m_vecRequests.push_back(request);
    m_released.wait(lock, [&] { return m_bStopping || !m_setHeldPaths.contains(request.path); });
    if (m_bStopping)
        return {};

    // The handler is copied and runs without the lock, so it may call the server itself and
    // doesn't block other requests. An unknown path yields an empty handler and a 404.
    const Handler handler = m_mapHandlers[request.path];
    lock.unlock();
    return handler ? handler(request) : HttpReply{.nStatus = 404};
}
