// SPDX-License-Identifier: MIT
#include "FleetUnit.h"

#include "project/Secrets.h"

QList<QByteArray> FleetUnit::secrets() const
{
    QList<QByteArray> all = Secrets::values(project.settings);
    if (connection == ConnectionKind::Relay && !password.isEmpty())
        all << password.toUtf8();
    return all;
}

QString FleetUnit::address() const
{
    return connection == ConnectionKind::Serial ? port : relay.text();
}

QString FleetUnit::connectionName() const
{
    return connection == ConnectionKind::Serial ? QStringLiteral("serial") : QStringLiteral("relay");
}
