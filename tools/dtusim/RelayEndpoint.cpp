#include "RelayEndpoint.h"

#include "link/RelayLogin.h"

#include <QTcpSocket>

#include <cstdio>
#include <sys/socket.h>

RelayEndpoint::RelayEndpoint(const SimOptions& options, SimRecord& record, QObject* parent)
    : QObject(parent), m_options(options), m_record(record)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RelayEndpoint::onNewConnection);
}

bool RelayEndpoint::start(QString* error)
{
    // An ID or password the tool refuses could never log in: say so at start rather than close every connection.
    if (!checkRelayCredentials(m_options.id, m_options.password, error) ||
        !relayLoginPacket(m_options.id, m_options.password, &m_expectedLogin, error))
        return false;
    if (!m_server.listen(QHostAddress::LocalHost, m_options.port)) {
        *error = m_server.errorString();
        return false;
    }
    return true;
}

void RelayEndpoint::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* unit = new SimUnit(m_options, m_record, socket);
        auto loggedIn = std::make_shared<bool>(false);
        auto pending = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(unit, &SimUnit::send, socket, [socket](const QByteArray& bytes) { socket->write(bytes); });
        connect(unit, &SimUnit::hangUp, socket, [socket] { socket->abort(); });
        connect(unit, &SimUnit::reset, socket, [socket] {
            // A zero linger time makes the close send RST instead of FIN: the peer sees "connection reset".
            const linger hard{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            socket->abort();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, unit, loggedIn, pending] {
            if (*loggedIn) {
                unit->feed(socket->readAll());
                return;
            }
            pending->append(socket->readAll());
            const qsizetype need = m_expectedLogin.size();
            if (!m_expectedLogin.startsWith(pending->left(need))) {
                std::fprintf(stderr, "dtusim: login refused\n");
                socket->abort();
                return;
            }
            if (pending->size() < need)
                return;
            *loggedIn = true;
            if (m_options.hangupOnLogin) {
                socket->disconnectFromHost();
                return;
            }
            const QByteArray rest = pending->mid(need);
            pending->clear();
            if (!rest.isEmpty())
                unit->feed(rest);
        });
    }
}
