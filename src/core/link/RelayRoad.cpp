// SPDX-License-Identifier: MIT
#include "RelayRoad.h"

#include "RelayLogin.h"

#include <QCoreApplication>

#include <sys/socket.h>

RelayRoad::RelayRoad(QObject* parent) : DeviceRoad(parent)
{
    connect(&m_socket, &QTcpSocket::connected, this, &RelayRoad::onConnected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &RelayRoad::onDisconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &RelayRoad::onError);
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        // Whatever comes back passed the login.
        m_sinceLogin.invalidate();
        emit inputArrived();
    });
}

RelayRoad::~RelayRoad()
{
    // The socket closing on destruction is no event for whoever listens: they may be gone already.
    m_socket.blockSignals(true);
    m_socket.abort();
}

bool RelayRoad::connectTo(const RelayAddress& address, const QString& id, const QString& password, QString* error)
{
    QByteArray packet;
    if (!checkRelayCredentials(id, password, error) || !relayLoginPacket(id, password, &packet, error))
        return false;
    m_loginPacket = packet;
    m_fault.clear();
    m_sinceLogin.invalidate();
    m_socket.abort();
    m_socket.connectToHost(address.host, address.port);
    return true;
}

QString RelayRoad::loginDroppedMessage()
{
    return QCoreApplication::translate("RelayRoad", "中继服务器断开了连接：请检查远程ID和远程密码。");
}

void RelayRoad::disconnectFromRelay()
{
    m_sinceLogin.invalidate();
    // abort, not a graceful close: nothing queued for the unit may leave after the user hung up.
    m_socket.abort();
}

bool RelayRoad::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void RelayRoad::sendCommand(const QByteArray& command)
{
    if (!isConnected())
        return;
    // Straight to the socket when nothing waits before it: a thousand units each send a command every few
    // milliseconds, and Qt's way buffers it, turns the write notification on and off and tells of the bytes
    // written. What the kernel does not take at once, or an error, goes through Qt, which then goes on as ever.
    qint64 sent = 0;
    if (m_socket.bytesToWrite() == 0) {
        const ssize_t n = ::send(int(m_socket.socketDescriptor()), command.constData(), size_t(command.size()),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent = n;
    }
    if (sent < command.size()) {
        m_socket.write(command.constData() + sent, command.size() - sent);
        m_socket.flush();
    }
}

bool RelayRoad::hasInput() const
{
    return m_socket.bytesAvailable() > 0;
}

qint64 RelayRoad::readAvailable(char* buffer, qint64 maximum)
{
    const qint64 n = m_socket.read(buffer, maximum);
    return n > 0 ? n : 0;
}

QString RelayRoad::takeFault()
{
    QString fault;
    fault.swap(m_fault);
    return fault;
}

void RelayRoad::onConnected()
{
    // The relay takes the first bytes of a connection as the login; no answer comes back for it.
    m_socket.write(m_loginPacket);
    m_sinceLogin.start();
    emit loginSent(int(m_loginPacket.size()));
    emit connected();
    emit readyChanged(true);
}

void RelayRoad::onDisconnected()
{
    // Closed by the relay right after the login: the ID or the password was not taken. Told as a fault, so the
    // waiting command or the window says why, rather than a bare disconnection.
    if (m_sinceLogin.isValid() && m_sinceLogin.elapsed() < LoginDropMs) {
        m_sinceLogin.invalidate();
        m_fault = loginDroppedMessage();
        emit faulted(m_fault);
    }
    m_sinceLogin.invalidate();
    emit disconnected();
    emit readyChanged(false);
}

void RelayRoad::onError(QAbstractSocket::SocketError error)
{
    // The relay hanging up is a disconnection, not a failure: disconnected() reports it.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    m_sinceLogin.invalidate();
    m_fault = m_socket.errorString();
    const QString message = m_fault;
    m_socket.abort();
    emit faulted(message);
}
