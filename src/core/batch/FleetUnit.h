// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"
#include "link/RelayAddress.h"
#include "project/Project.h"
#include "protocol/DownloadPlan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One unit of a fleet manifest, checked and ready to run: where it is reached, and the project with the row's
// settings that it is to receive.
struct FleetUnit
{
    int row = 0; // manifest row, counted from 1 as a spreadsheet program shows it
    QString name;
    QString projectPath; // absolute
    ConnectionKind connection = ConnectionKind::Serial;
    QString port;         // serial: the device as the manifest names it
    RelayAddress relay;   // relay
    QString id;           // relay: the remote ID
    QString password;     // relay: the remote password, from the cell or the environment; never shown
    Project project;      // with the row's overrides
    DownloadPlan plan;    // for the unit's connection
    QStringList findings; // what the content check found, let through by force
    QStringList notes;    // settings of the row that the unit's connection does not send, one line each

    // Everything that must never be shown: the project's MQTT password and device key, the remote password.
    QList<QByteArray> secrets() const;
    // "/dev/ttyUSB0" or "relay.example.net:8585".
    QString address() const;
    // "serial" or "relay".
    QString connectionName() const;
};
