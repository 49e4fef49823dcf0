// SPDX-License-Identifier: MIT
#include "RelayStream.h"

#include "TcpStream.h"

#include <QTcpSocket>

struct RelayStream::Platform
{
    Platform(QObject* context, StreamHandlers handlers) : stream(context, std::move(handlers)) {}

    TcpStream stream;
};

RelayStream::RelayStream(QObject* context, StreamHandlers handlers)
    : m_platform(std::make_unique<Platform>(context, std::move(handlers)))
{
}

RelayStream::~RelayStream() = default;

bool RelayStream::takeOver(QTcpSocket& socket, QString* error)
{
    const bool adopted = m_platform->stream.adopt(socket.socketDescriptor(), error);
    // The socket lets go of its descriptor (closing it does not end the connection the stream's copy holds);
    // it is no one's news.
    socket.blockSignals(true);
    socket.abort();
    socket.blockSignals(false);
    return adopted;
}

bool RelayStream::isOpen() const
{
    return m_platform->stream.isOpen();
}

void RelayStream::close()
{
    m_platform->stream.close();
}

void RelayStream::write(const QByteArray& bytes)
{
    m_platform->stream.write(bytes);
}

qint64 RelayStream::read(char* buffer, qint64 maximum)
{
    return m_platform->stream.read(buffer, maximum);
}

qint64 RelayStream::bytesAvailable() const
{
    return m_platform->stream.bytesAvailable();
}
