// SPDX-License-Identifier: MIT
#include "FleetUnit.h"

#include "project/Secrets.h"

// Resolves the road-dependent parts of a fleet row: secrets() adds the remote password to the
// project's own only for a relay unit that has one.
QList<QByteArray> FleetUnit::secrets() const
{
    QList<QByteArray> all = Secrets::values(project.settings);
    if (road == Road::Relay && !password.isEmpty())
        all << password.toUtf8();
    return all;
}

// On the serial road the relay fields are ignored, and the other way round.
QString FleetUnit::address() const
{
    return road == Road::Serial ? port : relay.text();
}

QString FleetUnit::roadName() const
{
    return road == Road::Serial ? QStringLiteral("serial") : QStringLiteral("relay");
}
