#include "UdpSocket.h"

#include <winsock2.h>

#include <vector>

namespace
{
constexpr UINT kReadableMessage = WM_APP;
constexpr int kMaxDatagramSize = 64 * 1024;

// The replies to a burst of requests wait here until the message loop gets to them.
constexpr int kReceiveQueueSize = 1024 * 1024;

SOCKET CreateSocket()
{
    static const bool bStarted = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return bStarted ? socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP) : INVALID_SOCKET;
}

sockaddr_in Loopback(WORD wPort)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wPort)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}
} // namespace

CUdpSocket::CUniqueSocket::~CUniqueSocket()
{
    if (m_socket != INVALID_SOCKET)
        closesocket(m_socket);
}

CUdpSocket::CUdpSocket(WORD wPort, Receiver receiver)
    : m_receiver(std::move(receiver)),
      m_window(CreateWindowW(L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      m_socket(CreateSocket()), m_bOpen(Open(wPort))
{
}

CUdpSocket::~CUdpSocket() = default;

bool CUdpSocket::Open(WORD wPort)
{
    if (!m_window || m_socket.get() == INVALID_SOCKET)
        return false;

    SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    setsockopt(m_socket.get(), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&kReceiveQueueSize), sizeof(int));

    const sockaddr_in address = Loopback(wPort);
    return bind(m_socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
           WSAAsyncSelect(m_socket.get(), m_window.get(), kReadableMessage, FD_READ) == 0;
}

bool CUdpSocket::Send(std::span<const BYTE> datagram, WORD wToPort) const
{
    const sockaddr_in to = Loopback(wToPort);
    return m_bOpen &&
           sendto(m_socket.get(), reinterpret_cast<const char*>(datagram.data()), static_cast<int>(datagram.size()), 0,
                  reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != SOCKET_ERROR;
}

LRESULT CUdpSocket::WindowProc(HWND hwnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    if (uMessage != kReadableMessage)
        return DefWindowProcW(hwnd, uMessage, wParam, lParam);

    reinterpret_cast<const CUdpSocket*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))->ReceiveOne();
    return 0;
}

// Reading a datagram has the next one announced, so they keep coming while a receiver runs a modal loop.
void CUdpSocket::ReceiveOne() const
{
    std::vector<BYTE> datagram(kMaxDatagramSize);
    sockaddr_in from{};
    int cbFrom = sizeof(from);
    const int cbRead = recvfrom(m_socket.get(), reinterpret_cast<char*>(datagram.data()), kMaxDatagramSize, 0,
                                reinterpret_cast<sockaddr*>(&from), &cbFrom);
    if (cbRead == SOCKET_ERROR || from.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
        return;

    const Receiver receiver = m_receiver;
    receiver(std::span(datagram).first(cbRead), ntohs(from.sin_port));
}
