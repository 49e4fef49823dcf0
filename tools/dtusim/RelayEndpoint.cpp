// SPDX-License-Identifier: MIT
#include "RelayEndpoint.h"

#include "SimFleet.h"

#include "link/RelayLogin.h"

#include <QTcpSocket>

#include <cstdio>
#include <memory>
#include <sys/socket.h>

RelayEndpoint::RelayEndpoint(quint16 port, const QList<SimUnitSetup*>& units, QObject* parent)
    : QObject(parent), m_port(port)
{
    for (SimUnitSetup* unit : units)
        m_logins.append({QByteArray(), unit});
    connect(&m_server, &QTcpServer::newConnection, this, &RelayEndpoint::onNewConnection);
}

bool RelayEndpoint::start(QString* error)
{
    // An ID or password the tool refuses could never log in: say so at start rather than close every connection.
    for (Login& login : m_logins) {
        if (!checkRelayCredentials(login.unit->name, login.unit->password, error) ||
            !relayLoginPacket(login.unit->name, login.unit->password, &login.packet, error))
            return false;
    }
    for (const Login& a : std::as_const(m_logins)) {
        for (const Login& b : std::as_const(m_logins)) {
            if (&a != &b && b.packet.startsWith(a.packet)) {
                *error =
                    QStringLiteral("the logins of %1 and %2 cannot be distinguished").arg(a.unit->name, b.unit->name);
                return false;
            }
        }
    }
    // A batch connects every unit at once: a short queue of pending connections would make the kernel drop
    // their first packets, and each such connection then waits a second for its retry.
    m_server.setListenBacklogSize(1024);
    m_server.setMaxPendingConnections(1024);
    if (!m_server.listen(QHostAddress::LocalHost, m_port)) {
        *error = m_server.errorString();
        return false;
    }
    return true;
}

const RelayEndpoint::Login* RelayEndpoint::match(const QByteArray& pending, bool* possible) const
{
    *possible = false;
    for (const Login& login : m_logins) {
        if (pending.startsWith(login.packet))
            return &login;
        if (login.packet.startsWith(pending))
            *possible = true;
    }
    return nullptr;
}

void RelayEndpoint::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto pending = std::make_shared<QByteArray>();
        auto unit = std::make_shared<SimUnit*>(nullptr);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending, unit] {
            if (*unit) {
                (*unit)->feed(socket->readAll());
                return;
            }
            pending->append(socket->readAll());
            bool possible = false;
            const Login* login = match(*pending, &possible);
            if (!login) {
                if (!possible) {
                    std::fprintf(stderr, "dtusim: login refused\n");
                    socket->abort();
                }
                return;
            }
            SimUnitSetup* setup = login->unit;
            if (setup->options.hangupOnLogin) {
                socket->disconnectFromHost();
                return;
            }
            *unit = new SimUnit(setup->options, setup->record, socket);
            connect(*unit, &SimUnit::send, socket, [socket](const QByteArray& bytes) { socket->write(bytes); });
            connect(*unit, &SimUnit::hangUp, socket, [socket] { socket->abort(); });
            connect(*unit, &SimUnit::reset, socket, [socket] {
                // A zero linger time makes the close send RST instead of FIN: the peer sees "connection reset".
                const linger hard{1, 0};
                ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                socket->abort();
            });
            const QByteArray rest = pending->mid(login->packet.size());
            pending->clear();
            if (!rest.isEmpty())
                (*unit)->feed(rest);
        });
    }
}
