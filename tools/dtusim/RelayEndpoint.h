// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

struct SimUnitSetup;

// Relay mode: the relay server with its units behind it, on 127.0.0.1. The first bytes of a connection are
// a login packet; the unit whose ID and password it carries answers on that connection. A connection whose
// first bytes are no unit's login is closed.
class RelayEndpoint : public QObject
{
    Q_OBJECT
public:
    RelayEndpoint(quint16 port, const QList<SimUnitSetup*>& units, QObject* parent = nullptr);

    // False with a reason: a login that does not fit the packet, one unit's packet the beginning of
    // another's (the relay could not distinguish them), or the port.
    bool start(QString* error);
    quint16 port() const { return m_server.serverPort(); }

private:
    struct Login
    {
        QByteArray packet;
        SimUnitSetup* unit;
    };

    void onNewConnection();
    // The login that `pending` holds whole, else nullptr; *possible says whether one still could.
    const Login* match(const QByteArray& pending, bool* possible) const;

    quint16 m_port;
    QList<Login> m_logins;
    QTcpServer m_server;
};
