// SPDX-License-Identifier: MIT
#pragma once

#include "StreamHandlers.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QObject;
class QTcpSocket;

// The relay connection's bytes once QTcpSocket has made the connection. On Linux a TcpStream goes on with a copy of
// the socket's descriptor, on the command-line program's epoll dispatcher; on Windows the socket itself carries
// them, on Qt's own event dispatcher. Either way the same calls and the same reports.
class RelayStream
{
public:
    // context: the owner of this stream, by whose event loop a failure found while writing is reported.
    RelayStream(QObject* context, StreamHandlers handlers);
    ~RelayStream();
    RelayStream(const RelayStream&) = delete;
    RelayStream& operator=(const RelayStream&) = delete;

    // Goes on with the connection the socket made; the socket reports nothing more of it and must outlive this
    // stream. The input of an earlier connection is dropped. False, with the reason, when the connection cannot
    // be taken over (the socket is closed then too).
    bool takeOver(QTcpSocket& socket, QString* error);
    bool isOpen() const;
    // Ends the connection at once; nothing queued goes out, nothing more is reported. What arrived before stays
    // readable.
    void close();

    // Sends, or queues what cannot go at once; a failure is reported from the event loop, never from this call.
    void write(const QByteArray& bytes);
    // Takes up to maximum bytes that have arrived; 0 when none wait.
    qint64 read(char* buffer, qint64 maximum);
    qint64 bytesAvailable() const;

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};
