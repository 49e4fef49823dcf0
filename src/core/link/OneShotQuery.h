// SPDX-License-Identifier: MIT
#pragma once

#include "ActionResult.h"
#include "CommandExchange.h"
#include "DeviceConnection.h"
#include "ExchangeTiming.h"
#include "WaitTimer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Sends a command once, waits the connection's one-shot time (1 s serial, 2 s relay) and reads what arrived:
// leading NULs skipped, up to the next NUL, at most 1000 bytes. Serial connection: the input is discarded first.
// Fast pacing reads the bytes as they arrive and ends as soon as the answer closes with its final "OK" or
// "ERROR" line; an answer that never does is read at the end of the same wait.
class OneShotQuery : public QObject
{
    Q_OBJECT
public:
    OneShotQuery(DeviceConnection& connection, const ExchangeTiming& timing, QObject* parent = nullptr);

    // Returns at once; finished() follows.
    void start(const QByteArray& command, Pacing pacing = Pacing::Classic);
    // Stops at once, without finished().
    void abandon();
    bool running() const { return m_wait.isActive(); }
    // The command last started.
    QByteArray command() const { return m_command; }
    // Whether an answer is complete: its last line is "OK" or "ERROR", as the unit ends every answer.
    static bool isFinalAnswer(const QByteArray& answer);

signals:
    void sent(const QByteArray& bytes);
    void received(const QByteArray& bytes);
    // Ok with what arrived (possibly nothing), or LinkLost with the failure and an empty answer.
    void finished(const ActionResult& result);

private:
    void onExpired();
    void onInput();
    // Reads what has arrived, up to the one-shot limit.
    void readArrived();
    void finish();
    ActionResult result() const;

    DeviceConnection& m_connection;
    ExchangeTiming m_timing;
    WaitTimer m_wait;
    Pacing m_pacing = Pacing::Classic;
    QByteArray m_command;
    QByteArray m_arrived; // fast: every byte read so far
};
