// SPDX-License-Identifier: MIT
#pragma once

#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"

#include "device/DeviceSession.h"

#include <QSignalSpy>

// The unit's waits shortened for tests.
inline ExchangeTiming shortWaits()
{
    return {20, 100, 40, 200};
}

// dtusim on the connection asked for, and a session connected to it.
struct SessionBench
{
    // Returns true only once the session is connected. The caller should check it before running
    // an action, since finish() does not tell a missing connection apart.
    bool start(bool relay, const QStringList& faults)
    {
        session.setTiming(shortWaits());
        session.setConnection(relay ? ConnectionKind::Relay : ConnectionKind::Serial);
        if (!relay) {
            SerialLine line;
            if (!sim.start(faults))
                return false;
            // The simulator's terminal path is known only after it has started.
            line.portName = sim.ptyPath();
            return session.serialConnection().open(line, nullptr);
        }
        // Port 0 lets the system choose a free port, which relayPort() then reports.
        if (!sim.start(QStringList{"--relay", "--port", "0", "--id", RelayCredentials::Id, "--password",
                                   RelayCredentials::Password} +
                       faults))
            return false;
        // Made before connecting, so a signal sent during connectRelay is not missed.
        QSignalSpy connected(&session.relayConnection(), &RelayConnection::connected);
        return session.connectRelay({QStringLiteral("127.0.0.1"), sim.relayPort()}, RelayCredentials::Id,
                                    RelayCredentials::Password, nullptr) &&
               connected.wait(10000);
    }

    DownloadPlan plan(const CommSettings& settings, int variables)
    {
        // The plan depends on the kind of connection, so start() has to come first.
        VariableTable table;
        DownloadFixtures::fillTable(table, variables);
        DownloadPlan built;
        QString error;
        buildDownloadPlan(session.connection(), settings, table, &built, &error);
        return built;
    }

    // Waits for the running action's end.
    ActionResult finish()
    {
        QSignalSpy finished(&session, &DeviceSession::finished);
        // An action that has already ended sends no further signal; waiting for one would take the
        // full minute.
        if (session.busy())
            finished.wait(60000);
        return last;
    }

    DtusimProcess sim;
    DeviceSession session;
    ActionResult last;
    // Declared after session and last, because members are initialised in that order. It is
    // connected from the start, so it also keeps results that arrive before finish() is called.
    QMetaObject::Connection keepLast =
        QObject::connect(&session, &DeviceSession::finished, [this](const ActionResult& r) { last = r; });
};
