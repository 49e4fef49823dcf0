// SPDX-License-Identifier: MIT
#include "RelayStream.h"

#include <QList>
#include <QMetaObject>
#include <QTcpSocket>

struct RelayStream::Platform
{
    Platform(QObject* context, StreamHandlers handlers) : context(context), handlers(std::move(handlers)) {}

    // What arrived and was not read stays readable once the socket is closed (a socket closing itself has let go
    // of it already).
    void keepInput()
    {
        if (socket && socket->isOpen())
            leftover = socket->readAll();
    }

    // Stops listening and lets the connection go without a word: the handlers hear nothing of it.
    void release()
    {
        for (const QMetaObject::Connection& c : std::as_const(connections))
            QObject::disconnect(c);
        connections.clear();
        if (!socket)
            return;
        QTcpSocket* s = std::exchange(socket, nullptr);
        s->blockSignals(true);
        s->abort();
        s->blockSignals(false);
    }

    void onError(QAbstractSocket::SocketError error)
    {
        // The peer hanging up, reset or not, is told by disconnected(), which follows.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        const QString message = socket->errorString();
        release();
        handlers.failed(message);
    }

    QObject* context;
    StreamHandlers handlers;
    QTcpSocket* socket = nullptr;
    QList<QMetaObject::Connection> connections;
    QByteArray leftover; // what arrived before the connection ended, still to be read
};

RelayStream::RelayStream(QObject* context, StreamHandlers handlers)
    : m_platform(std::make_unique<Platform>(context, std::move(handlers)))
{
}

RelayStream::~RelayStream()
{
    close();
}

bool RelayStream::takeOver(QTcpSocket& socket, QString*)
{
    close();
    m_platform->leftover.clear();
    Platform* p = m_platform.get();
    p->socket = &socket;
    p->connections.append(
        QObject::connect(&socket, &QTcpSocket::readyRead, p->context, [p] { p->handlers.arrived(); }));
    p->connections.append(QObject::connect(&socket, &QTcpSocket::disconnected, p->context, [p] {
        p->keepInput();
        p->release();
        p->handlers.closed();
    }));
    p->connections.append(QObject::connect(&socket, &QTcpSocket::errorOccurred, p->context,
                                           [p](QAbstractSocket::SocketError error) { p->onError(error); }));
    return true;
}

bool RelayStream::isOpen() const
{
    return m_platform->socket != nullptr;
}

void RelayStream::close()
{
    m_platform->keepInput();
    m_platform->release();
}

void RelayStream::write(const QByteArray& bytes)
{
    // QTcpSocket sends from the event loop and reports a failure there.
    if (m_platform->socket)
        m_platform->socket->write(bytes);
}

qint64 RelayStream::read(char* buffer, qint64 maximum)
{
    Platform& p = *m_platform;
    if (p.socket)
        return qMax<qint64>(p.socket->read(buffer, maximum), 0);
    const qint64 n = qMin<qint64>(maximum, p.leftover.size());
    memcpy(buffer, p.leftover.constData(), size_t(n));
    p.leftover.remove(0, n);
    return n;
}

qint64 RelayStream::bytesAvailable() const
{
    const Platform& p = *m_platform;
    return p.socket ? p.socket->bytesAvailable() : p.leftover.size();
}
