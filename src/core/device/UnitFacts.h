// SPDX-License-Identifier: MIT
#pragma once

#include "link/ActionResult.h"
#include "link/ConnectionKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What is known of a unit for its commissioning report: the last answers to the two queries and the last
// download's result. The window and the batch fill it from their sessions; `report --unit-log` reads it
// from a saved transcript (`--log`, a batch's --log-dir, or the window's saved transcript) by its fixed fields
// alone, so a transcript made in either interface language gives the same facts, worded in the reader's.
struct UnitFacts
{
    QString infoAnswer; // as received, readable (secrets already masked in a transcript)
    QString signalAnswer;
    bool downloadKnown = false;
    bool downloadSucceeded = false;
    QDateTime downloadTime;
    int confirmed = 0;      // download commands the unit confirmed
    int total = 0;          // download commands in the plan
    QString downloadResult; // the result in words (SessionReport)
    // The connection the download went over: the serial port by its name, or the relay with the unit's remote
    // ID (never its password).
    bool connectionKnown = false;
    ConnectionKind connection = ConnectionKind::Serial;
    QString portName;
    QString remoteId;

    bool isEmpty() const { return infoAnswer.isEmpty() && signalAnswer.isEmpty() && !downloadKnown; }

    // What a session's results add, the same for the window and a batch: the answer to the device information
    // or the signal query (other commands add nothing), and a download's result with the connection it took
    // (the port's name for the serial connection, the remote ID for the relay).
    void noteAnswer(const QByteArray& command, const QByteArray& answer);
    void noteDownload(const ActionResult& result, const QString& portName, const QString& remoteId,
                      const QDateTime& when = QDateTime::currentDateTime());

    static UnitFacts fromTranscript(const QStringList& lines);
    // False with the reason when the file cannot be read.
    static bool readTranscript(const QString& path, UnitFacts* facts, QString* error);
};
