#pragma once

#include "SimUnit.h"

#include <QObject>
#include <QTcpServer>

// Relay mode: the relay server with the unit behind it, on 127.0.0.1. A connection whose first bytes
// are not the login packet for the configured ID and password is closed.
class RelayEndpoint : public QObject
{
    Q_OBJECT
public:
    RelayEndpoint(const SimOptions& options, SimRecord& record, QObject* parent = nullptr);

    bool start(QString* error);
    quint16 port() const { return m_server.serverPort(); }

private:
    void onNewConnection();

    const SimOptions& m_options;
    SimRecord& m_record;
    QTcpServer m_server;
    QByteArray m_expectedLogin;
};
