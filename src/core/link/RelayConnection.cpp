// SPDX-License-Identifier: MIT
#include "RelayConnection.h"

#include "RelayLogin.h"

#include <utility>

RelayConnection::RelayConnection(QObject* parent) : DeviceConnection(parent), m_stream(this, streamHandlers())
{
    connect(&m_socket, &QTcpSocket::connected, this, &RelayConnection::onConnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &RelayConnection::onError);
}

StreamHandlers RelayConnection::streamHandlers()
{
    StreamHandlers handlers;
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
    m_fault = LinkFailure();
    ++m_attempt;
    m_insideConnect = true;
    m_socket.connectToHost(address.host, address.port);
    m_insideConnect = false;
    return true;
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

LinkFailure RelayConnection::takeFault()
{
    return std::exchange(m_fault, LinkFailure());
}

void RelayConnection::fault(const LinkFailure& failure)
{
    m_fault = failure;
    emit faulted(failure);
}

void RelayConnection::onConnected()
{
    QString error;
    if (!m_stream.takeOver(m_socket, &error)) {
        fault({LinkFailure::Kind::SocketError, error, {}});
        return;
    }
    // The relay reads the first bytes of a connection as the login; no answer comes back for it.
    m_stream.write(m_loginPacket);
    m_sinceLogin.start();
    emit loginSent(int(m_loginPacket.size()));
    emit connected();
    emit readyChanged(true);
}

void RelayConnection::onConnectionEnded()
{
    // Closed by the relay right after the login: the ID or the password was not accepted. Reported as a fault, so the
    // waiting command or the window says why, rather than a bare disconnection.
    if (m_sinceLogin.isValid() && m_sinceLogin.elapsed() < LoginDropMs) {
        m_sinceLogin.invalidate();
        fault({LinkFailure::Kind::LoginRefused, {}, {}});
    }
    m_sinceLogin.invalidate();
    emit disconnected();
    emit readyChanged(false);
}

void RelayConnection::onError(QAbstractSocket::SocketError error)
{
    // The relay hanging up is a disconnection, not a failure; once the connection is up, the stream reports
    // whatever happens to it.
    if (error == QAbstractSocket::RemoteHostClosedError || m_stream.isOpen())
        return;
    m_sinceLogin.invalidate();
    const LinkFailure failure{LinkFailure::Kind::SocketError, m_socket.errorString(), {}};
    m_socket.abort();
    if (m_insideConnect) {
        // A refusal the system gives at once (Wine's does) follows connectTo() as any other does, unless another
        // connection has been started since.
        QMetaObject::invokeMethod(
            this,
            [this, failure, attempt = m_attempt] {
                if (attempt == m_attempt)
                    fault(failure);
            },
            Qt::QueuedConnection);
        return;
    }
    fault(failure);
}

void RelayConnection::onStreamFailed(const QString& message)
{
    m_sinceLogin.invalidate();
    const LinkFailure failure{LinkFailure::Kind::SocketError, message, {}};
    m_fault = failure;
    onConnectionEnded();
    emit faulted(failure);
}
