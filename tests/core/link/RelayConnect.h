// SPDX-License-Identifier: MIT
#pragma once

#include "RelayCredentials.h"

#include "link/RelayConnection.h"

#include <QSignalSpy>

// Connects to a relay on 127.0.0.1 with the tests' ID (and the given password) and waits, bounded, until it is up.
inline bool connectToRelay(RelayConnection& connection, quint16 port,
                           const QString& password = RelayCredentials::Password)
{
    QSignalSpy connected(&connection, &RelayConnection::connected);
    if (!connection.connectTo({QStringLiteral("127.0.0.1"), port}, RelayCredentials::Id, password, nullptr))
        return false;
    return connected.wait(10000);
}
