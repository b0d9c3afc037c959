#pragma once

#include <basekit/Text.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    std::string method;
    std::string path;
    std::string query; // without its "?", not decoded
    HttpHeaders headers;
    std::string body;

    // Empty when there is no such header.
    std::string Header(const std::string& name) const;
};

struct HttpReply
{
    int nStatus = 200;
    HttpHeaders headers; // "Content-Length" is added unless it, or "Transfer-Encoding", is among them
    std::string body;
    std::optional<size_t> cutOffAfter; // the connection closes after this many bytes of the body
};

// An HTTP server on a real loopback socket that answers what the test tells it to, and 404 to everything else.
class CScriptedHttpServer
{
public:
    // Runs on a thread of the server.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // On a free port.
    CScriptedHttpServer();
    CScriptedHttpServer(const CScriptedHttpServer&) = delete;
    CScriptedHttpServer& operator=(const CScriptedHttpServer&) = delete;
    ~CScriptedHttpServer();

    WORD Port() const { return m_wPort; }
    CZKStringW Url(std::string_view path) const;

    // A path begins with a slash and has no query.
    void SetReply(const std::string& path, HttpReply reply);
    void SetHandler(const std::string& path, Handler handler);

    // Requests for the path are recorded but not answered until it is released. They get the reply that is set then.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    // In the order they arrived: all, or those for one path.
    std::vector<HttpRequest> Requests() const;
    std::vector<HttpRequest> Requests(std::string_view path) const;

private:
    void Accept();
    void Serve(UINT_PTR connection);
    std::optional<HttpReply> Answer(const HttpRequest& request);

    UINT_PTR m_listener;
    WORD m_wPort = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_bStopping = false;
    std::map<std::string, Handler> m_mapHandlers;
    std::set<std::string> m_setHeldPaths;
    std::vector<HttpRequest> m_vecRequests;
    std::set<UINT_PTR> m_setConnections;

    std::vector<std::jthread> m_vecServingThreads;
    std::jthread m_acceptingThread;
};
