// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What is known of a unit for its commissioning report: the last answers to the two queries and the last
// download's result. The window and the batch fill it from their sessions; `report --unit-log` reads it
// from a transcript (`--log`, or the window's saved transcript) in either interface language.
struct UnitFacts
{
    QString infoAnswer; // as received, readable (secrets already masked in a transcript)
    QString signalAnswer;
    bool downloadKnown = false;
    bool downloadSucceeded = false;
    QDateTime downloadTime;
    int confirmed = 0;      // download commands the unit confirmed
    int total = 0;          // download commands in the plan
    QString downloadResult; // the result as the transcript or the session reported it

    bool isEmpty() const { return infoAnswer.isEmpty() && signalAnswer.isEmpty() && !downloadKnown; }

    static UnitFacts fromTranscript(const QStringList& lines);
    // False with the reason when the file cannot be read.
    static bool readTranscript(const QString& path, UnitFacts* facts, QString* error);
};
