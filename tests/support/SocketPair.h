// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

// Both ends of a connected local stream socket, non-blocking, closed with the object: fd[0] is the end under
// test, fd[1] the peer.
struct SocketPair
{
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fd); }
    ~SocketPair()
    {
        for (int end : fd) {
            if (end >= 0)
                close(end);
        }
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    // The peer sends the text whole.
    bool send(const char* text) const { return ::write(fd[1], text, strlen(text)) == ssize_t(strlen(text)); }
    // Reads and drops what waits at the end under test.
    void drain() const
    {
        char buffer[256];
        while (::read(fd[0], buffer, sizeof buffer) > 0) {
        }
    }
    // What waits at the peer, read without blocking.
    QByteArray peerReceived() const
    {
        QByteArray received;
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd[1], buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
        return received;
    }
    // The peer hangs up.
    void closePeer()
    {
        close(fd[1]);
        fd[1] = -1;
    }

    int fd[2] = {-1, -1};
};
