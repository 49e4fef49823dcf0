// SPDX-License-Identifier: MIT
#pragma once

#include "StreamHandlers.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QObject;
class QSocketNotifier;

// A connected stream socket read and written straight on its descriptor: one recv() for every time the socket
// turns readable, one send() for every write, and what happened reported by direct calls. QTcpSocket asks the
// kernel for the size before each read, buffers through its ring of blocks and emits two signals for every
// arrival; a batch has a thousand of these streams, each answering every few milliseconds. Not thread-safe; the
// descriptor is watched by the event loop of the thread that adopted it.
class TcpStream
{
public:
    using Handlers = StreamHandlers;

    // context: the owner of this stream, by whose event loop a failure found while writing is reported.
    TcpStream(QObject* context, Handlers handlers);
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Works on a copy of a connected, non-blocking descriptor (the original stays its owner's to close) and
    // starts watching it; the input of an earlier connection is dropped. False, with the reason, when the
    // descriptor cannot be copied.
    bool adopt(qintptr descriptor, QString* error);
    bool isOpen() const { return m_descriptor >= 0; }
    // Stops watching and closes the descriptor at once; nothing queued goes out, nothing more is reported. What
    // arrived before stays readable.
    void close();

    // Sends what the kernel accepts at once and queues the rest, sent as the socket drains. A failure is reported
    // from the event loop, never from inside this call.
    void write(const char* data, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

    // Reads up to maximum bytes that have arrived; 0 when none wait.
    qint64 read(char* buffer, qint64 maximum);
    qint64 bytesAvailable() const { return m_input.size() - m_inputStart; }

private:
    void onReadable();
    void onWritable();
    void failLater(int error);
    void fail(int error);

    QObject* m_context;
    Handlers m_handlers;
    int m_descriptor = -1;
    quint64 m_generation = 0; // which connection a deferred failure belongs to
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_input; // bytes before m_inputStart are read; the capacity is kept between arrivals
    qint64 m_inputStart = 0;
    QByteArray m_output;
};
