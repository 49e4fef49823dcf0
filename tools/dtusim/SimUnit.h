// SPDX-License-Identifier: MIT
#pragma once

#include "SimOptions.h"

#include <QByteArray>
#include <QFile>
#include <QObject>

// What all connections of one run share: the command count and the log.
struct SimRecord
{
    int received = 0;      // every command received
    int commandNumber = 0; // distinct commands: a repeat of the previous one keeps its number
    QByteArray previous;
    int csq = -1; // the rssi last reported (-1: none yet)
    QFile log;
};

// The unit's side of the conversation, whatever carries the bytes: frames commands by their line end,
// records them and answers after the configured faults.
class SimUnit : public QObject
{
    Q_OBJECT
public:
    SimUnit(const SimOptions& options, SimRecord& record, QObject* parent = nullptr);

    void feed(const QByteArray& bytes);

    // The answer a well-behaved unit gives to one command; the signal query reports rssi.
    QByteArray answerFor(const QByteArray& command, int rssi = 24) const;

signals:
    void send(const QByteArray& bytes);
    void hangUp();
    // The connection is to be reset rather than closed (relay only).
    void reset();

private:
    void handle(const QByteArray& command);
    void reply(const QByteArray& answer);
    void sendPiece(const QByteArray& piece, int delayMs);
    int nextRssi();

    const SimOptions& m_options;
    SimRecord& m_record;
    QByteArray m_buffer;
    bool m_hungUp = false;
};
