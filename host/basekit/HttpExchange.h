#pragma once

#include <basekit/Http.h>

#include <optional>

// One request and its reply, through WinHTTP.
namespace Http
{
using Headers = std::vector<std::pair<CZKStringW, CZKStringW>>;

struct Address
{
    bool bSecure = false;
    std::wstring host;
    WORD wPort = 0;
    std::wstring resource;
};

struct Request
{
    Address address;
    Headers vecHeaders;
    std::optional<CZKBuffer> body; // makes it a POST
};

struct Reply
{
    DWORD dwCode = kHttpSucceeded; // as the sink is told it
    Headers vecHeaders;
    CZKBuffer bufBody;
};

// Nothing unless the URL is an http or https one.
std::optional<Address> ParseUrl(std::wstring_view url);

// Blocks until the reply is complete, or the event is set.
Reply Exchange(Request request, HANDLE hAbortEvent);
} // namespace Http
