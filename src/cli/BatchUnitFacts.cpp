// SPDX-License-Identifier: MIT
#include "BatchUnitFacts.h"

#include "CliReportModule.h"

#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include <QDir>

namespace BatchUnitFacts {

// The command decides how the answer is parsed; any other command changes nothing. The parsed
// values go to the report's columns, while the facts keep the whole answer as decoded text.
void noteAnswer(const QByteArray& command, const QByteArray& answer, BatchOutcome* outcome, UnitFacts* facts)
{
    if (command == ServiceCommands::InfoCommand) {
        const UnitIdentity identity = UnitIdentity::parse(answer);
        outcome->imei = identity.imei();
        outcome->iccid = identity.iccid();
        outcome->firmware = identity.firmware();
        facts->infoAnswer = Cp936::decode(answer);
    } else if (command == ServiceCommands::SignalCommand) {
        const SignalReading reading = SignalReading::parse(answer);
        // An unknown reading leaves the cell empty, so it cannot be taken for a measured level.
        outcome->rssiDbm = reading.isKnown() ? QString::number(reading.dbm()) : QString();
        facts->signalAnswer = Cp936::decode(answer);
    }
}

// Called when the download step succeeds, before the queries. The time is the local time of this
// call, so it marks the end of the download, not its start.
void noteDownload(const SessionResult& result, UnitFacts* facts)
{
    facts->downloadKnown = true;
    facts->downloadSucceeded = result.outcome == SessionResult::Outcome::Confirmed;
    facts->downloadTime = QDateTime::currentDateTime();
    facts->confirmed = result.confirmed;
    facts->total = result.total;
    facts->downloadResult = SessionReport::summary(result);
}

bool writeReport(const QString& dir, const FleetUnit& unit, const UnitFacts& facts, QString* error)
{
    // The facts must be complete by now: noteDownload() and both noteAnswer() calls have filled
    // them when the job ends with code 0.
    ReportInput input;
    input.project = unit.project;
    input.projectPath = unit.projectPath;
    input.unit = facts;
    // The unit's name is checked to be a file name when the manifest is read.
    QDir().mkpath(dir);
    return CliReportModule::writePdf(input, QDir(dir).filePath(unit.name + QStringLiteral(".pdf")), error);
}

} // namespace BatchUnitFacts
