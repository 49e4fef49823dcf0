// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceConnection.h"
#include "RelayAddress.h"
#include "RelayStream.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>

// The remote connection: a TCP connection to the relay server, introduced by the login packet. QTcpSocket makes the
// connection (the host's lookup, the addresses tried in turn, the reasons it fails); once it is up, a RelayStream
// carries the bytes (on Linux a TcpStream on its descriptor, with none of QTcpSocket's per-read work).
class RelayConnection : public DeviceConnection
{
    Q_OBJECT
public:
    explicit RelayConnection(QObject* parent = nullptr);
    ~RelayConnection() override;

    // Builds the login packet, then starts connecting and returns at once; connected() or faulted()
    // follows. False (nothing opened) when the ID or password cannot go into the login (checkRelayCredentials).
    bool connectTo(const RelayAddress& address, const QString& id, const QString& password, QString* error);
    // Closes the connection; disconnected() follows when it was up.
    void disconnectFromRelay();
    bool isConnected() const;
    // The remote ID of the last connection started (the unit it reaches).
    QString remoteId() const { return m_remoteId; }

    // How soon after the login a close by the relay counts as a refused login.
    static constexpr int LoginDropMs = 5000;

    ConnectionKind kind() const override { return ConnectionKind::Relay; }
    bool ready() const override { return isConnected(); }
    void discardInput() override {}
    void sendCommand(const QByteArray& command) override;
    qint64 readAvailable(char* buffer, qint64 maximum) override;
    bool hasInput() const override;
    LinkFailure takeFault() override;

signals:
    // The connection is up and the login packet has been sent.
    void connected();
    // The connection ended, from either side.
    void disconnected();
    // The login packet went out: its size only, the packet carries the remote password.
    void loginSent(int bytes);

private:
    StreamHandlers streamHandlers();
    void onConnected();
    void onError(QAbstractSocket::SocketError error);
    // The connection ended: closed by the relay or here, or by a failure whose message is already in m_fault.
    void onConnectionEnded();
    void onStreamFailed(const QString& message);
    void fault(const LinkFailure& failure);

    QTcpSocket m_socket;  // makes the connection; the stream may go on with it, so it outlives the stream
    RelayStream m_stream; // carries it once it is up
    QByteArray m_loginPacket;
    QString m_remoteId;
    QElapsedTimer m_sinceLogin; // valid from the login until the connection ends or is closed here
    LinkFailure m_fault;
    quint64 m_attempt = 0;        // which connectTo() a failure belongs to
    bool m_insideConnect = false; // within connectTo()
};
