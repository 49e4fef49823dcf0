// SPDX-License-Identifier: MIT
#include "RelayConnection.h"

#include "RelayLogin.h"

#include <QCoreApplication>

RelayConnection::RelayConnection(QObject* parent) : DeviceConnection(parent), m_stream(this, streamHandlers())
{
    connect(&m_socket, &QTcpSocket::connected, this, &RelayConnection::onConnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &RelayConnection::onError);
}

TcpStream::Handlers RelayConnection::streamHandlers()
{
    TcpStream::Handlers handlers;
    handlers.arrived = [this] {
        // Whatever comes back passed the login.
        m_sinceLogin.invalidate();
        emit inputArrived();
    };
    handlers.closed = [this] { onConnectionEnded(); };
    handlers.failed = [this](const QString& message) { onStreamFailed(message); };
    return handlers;
}

RelayConnection::~RelayConnection()
{
    // The socket closing on destruction is no event for whoever listens: they may be gone already.
    m_socket.blockSignals(true);
    m_socket.abort();
}

bool RelayConnection::connectTo(const RelayAddress& address, const QString& id, const QString& password, QString* error)
{
    QByteArray packet;
    if (!checkRelayCredentials(id, password, error) || !relayLoginPacket(id, password, &packet, error))
        return false;
    disconnectFromRelay();
    m_loginPacket = packet;
    m_remoteId = id;
    m_fault.clear();
    m_socket.connectToHost(address.host, address.port);
    return true;
}

QString RelayConnection::loginDroppedMessage()
{
    return QCoreApplication::translate("RelayConnection", "中继服务器断开了连接：请检查远程ID和远程密码。");
}

void RelayConnection::disconnectFromRelay()
{
    m_sinceLogin.invalidate();
    // At once, not a graceful close: nothing queued for the unit may leave after the user hung up.
    m_socket.abort();
    if (m_stream.isOpen()) {
        m_stream.close();
        onConnectionEnded();
    }
}

bool RelayConnection::isConnected() const
{
    return m_stream.isOpen();
}

void RelayConnection::sendCommand(const QByteArray& command)
{
    m_stream.write(command);
}

bool RelayConnection::hasInput() const
{
    return m_stream.bytesAvailable() > 0;
}

qint64 RelayConnection::readAvailable(char* buffer, qint64 maximum)
{
    return m_stream.read(buffer, maximum);
}

QString RelayConnection::takeFault()
{
    QString fault;
    fault.swap(m_fault);
    return fault;
}

void RelayConnection::onConnected()
{
    QString error;
    const bool adopted = m_stream.adopt(m_socket.socketDescriptor(), &error);
    // The socket lets go of its descriptor (closing it does not end the connection the stream's copy holds);
    // it is no one's news.
    m_socket.blockSignals(true);
    m_socket.abort();
    m_socket.blockSignals(false);
    if (!adopted) {
        m_fault = error;
        emit faulted(error);
        return;
    }
    // The relay takes the first bytes of a connection as the login; no answer comes back for it.
    m_stream.write(m_loginPacket);
    m_sinceLogin.start();
    emit loginSent(int(m_loginPacket.size()));
    emit connected();
    emit readyChanged(true);
}

void RelayConnection::onConnectionEnded()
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

void RelayConnection::onError(QAbstractSocket::SocketError error)
{
    // The relay hanging up is a disconnection, not a failure: the stream reports it once the connection is up.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    m_sinceLogin.invalidate();
    m_fault = m_socket.errorString();
    const QString message = m_fault;
    m_socket.abort();
    emit faulted(message);
}

void RelayConnection::onStreamFailed(const QString& message)
{
    m_sinceLogin.invalidate();
    m_fault = message;
    onConnectionEnded();
    emit faulted(message);
}
