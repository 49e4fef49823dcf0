// SPDX-License-Identifier: MIT
// UnitFacts from a session's results (the transcript's reading is UnitFacts.cpp).
#include "SessionReport.h"
#include "UnitFacts.h"

#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"

// Stores query answers, decoded with Cp936, and download results in the facts. A newer result
// replaces the one of its own kind and leaves the others alone.
void UnitFacts::noteAnswer(const QByteArray& command, const QByteArray& answer)
{
    if (command == ServiceCommands::InfoCommand)
        infoAnswer = Cp936::decode(answer);
    else if (command == ServiceCommands::SignalCommand)
        signalAnswer = Cp936::decode(answer);
}

void UnitFacts::noteDownload(const ActionResult& result, const QString& port, const QString& id, const QDateTime& when)
{
    // Set for a failed download too; downloadSucceeded tells the two apart.
    downloadKnown = true;
    downloadSucceeded = result.succeeded();
    downloadTime = when;
    confirmed = result.confirmed;
    total = result.total;
    downloadResult = SessionReport::summary(result);
    connectionKnown = true;
    connection = result.connection;
    // Callers may pass both names, as fromTranscript() does; the one not belonging to this
    // connection is cleared.
    portName = connection == ConnectionKind::Serial ? port : QString();
    remoteId = connection == ConnectionKind::Relay ? id : QString();
}
