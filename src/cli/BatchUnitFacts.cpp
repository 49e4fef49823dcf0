// SPDX-License-Identifier: MIT
#include "BatchUnitFacts.h"

#include "protocol/ServiceCommands.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"
#include "report/CommissioningReport.h"

#include <QDir>

namespace BatchUnitFacts {

// The whole command decides which columns are filled; the facts get every answer, including one
// that fills no column.
void noteAnswer(const QByteArray& command, const QByteArray& answer, BatchOutcome* outcome, UnitFacts* facts)
{
    if (command == ServiceCommands::InfoCommand) {
        const UnitIdentity identity = UnitIdentity::parse(answer);
        outcome->imei = identity.imei();
        outcome->iccid = identity.iccid();
        outcome->firmware = identity.firmware();
    } else if (command == ServiceCommands::SignalCommand) {
        const SignalReading reading = SignalReading::parse(answer);
        // An unknown reading leaves the cell empty, so that it cannot be taken for a measured
        // level.
        outcome->rssiDbm = reading.isKnown() ? QString::number(reading.dbm()) : QString();
    }
    facts->noteAnswer(command, answer);
}

bool writeReport(const QString& dir, const CliReportParties& parties, const FleetUnit& unit, const UnitFacts& facts,
                 QString* error)
{
    ReportInput input;
    parties.fill(input);
    input.project = unit.project;
    input.projectPath = unit.projectPath;
    // These are the facts gathered while the unit ran; the project and its path come from the
    // manifest's unit.
    input.unit = facts;
    // The unit's name is checked to be a file name when the manifest is read.
    QDir().mkpath(dir);
    // With the directory "out" and the unit "unit-07" the file is out/unit-07.pdf.
    return CommissioningReport::writePdf(input, QDir(dir).filePath(unit.name + QStringLiteral(".pdf")), error);
}

} // namespace BatchUnitFacts
