#pragma once

#include <com/Handle.h>
#include <hublink/Api.h>

#include <functional>
#include <span>

// A UDP socket on 127.0.0.1 whose datagrams arrive through the thread's message loop. It talks to no other machine,
// so a peer is known by its port.
class HUBLINK_API CUdpSocket
{
public:
    // It may destroy the socket.
    using Receiver = std::function<void(std::span<const BYTE> datagram, WORD wFromPort)>;

    // Port 0 takes any that is free.
    CUdpSocket(WORD wPort, Receiver receiver);
    CUdpSocket(const CUdpSocket&) = delete;
    CUdpSocket& operator=(const CUdpSocket&) = delete;
    ~CUdpSocket();

    bool IsOpen() const { return m_bOpen; }
    bool Send(std::span<const BYTE> datagram, WORD wToPort) const;

private:
    // Winsock's handle is a number, so UniqueHandle can't hold it.
    class CUniqueSocket
    {
    public:
        explicit CUniqueSocket(UINT_PTR socket) : m_socket(socket) {}
        CUniqueSocket(const CUniqueSocket&) = delete;
        CUniqueSocket& operator=(const CUniqueSocket&) = delete;
        ~CUniqueSocket();

        UINT_PTR get() const { return m_socket; }

    private:
        const UINT_PTR m_socket;
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT uMessage, WPARAM wParam, LPARAM lParam);
    bool Open(WORD wPort);
    void ReceiveOne() const;

    const Receiver m_receiver;
    const UniqueWindow m_window;
    const CUniqueSocket m_socket;
    const bool m_bOpen;
};
