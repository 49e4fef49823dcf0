// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceRoad.h"
#include "RelayAddress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>

// The remote road: a TCP connection to the relay server, introduced by the login packet.
class RelayRoad : public DeviceRoad
{
    Q_OBJECT
public:
    explicit RelayRoad(QObject* parent = nullptr);
    ~RelayRoad() override;

    // Builds the login packet, then starts connecting and returns at once; connected() or faulted()
    // follows. False (nothing opened) when the ID or password cannot go into the login (checkRelayCredentials).
    bool connectTo(const RelayAddress& address, const QString& id, const QString& password, QString* error);
    // Closes the connection; disconnected() follows when it was up.
    void disconnectFromRelay();
    bool isConnected() const;

    // A relay that refuses the login closes the connection without a word, soon after it.
    static QString loginDroppedMessage();
    // How soon after the login a close by the relay counts as a refused login.
    static constexpr int LoginDropMs = 5000;

    Road kind() const override { return Road::Relay; }
    bool ready() const override { return isConnected(); }
    void discardInput() override {}
    void sendCommand(const QByteArray& command) override;
    qint64 readAvailable(char* buffer, qint64 maximum) override;
    bool hasInput() const override;
    QString takeFault() override;

signals:
    // The connection is up and the login packet has been sent.
    void connected();
    // The connection ended, from either side.
    void disconnected();
    // The login packet went out: its size only, the packet carries the remote password.
    void loginSent(int bytes);

private:
    void onConnected();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);

    QTcpSocket m_socket;
    QByteArray m_loginPacket;
    QElapsedTimer m_sinceLogin; // valid from the login until the connection ends or is closed here
    QString m_fault;
};
