#include "BatchUnitFacts.h"

#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"
#include "report/CommissioningReport.h"

#include <QDir>

namespace BatchUnitFacts {

void noteAnswer(const QByteArray& command, const QByteArray& answer, const QList<QByteArray>& secrets,
                BatchOutcome* outcome, UnitFacts* facts)
{
    QByteArray masked = answer;
    for (const QByteArray& secret : secrets) {
        if (!secret.isEmpty())
            masked.replace(secret, "******");
    }
    if (command == ServiceCommands::InfoCommand) {
        const UnitIdentity identity = UnitIdentity::parse(masked);
        outcome->imei = identity.imei();
        outcome->iccid = identity.iccid();
        outcome->firmware = identity.firmware();
        facts->infoAnswer = Cp936::decode(masked);
    } else if (command == ServiceCommands::SignalCommand) {
        const SignalReading reading = SignalReading::parse(masked);
        outcome->rssiDbm = reading.isKnown() ? QString::number(reading.dbm()) : QString();
        facts->signalAnswer = Cp936::decode(masked);
    }
}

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
    ReportInput input;
    input.project = unit.project;
    input.projectPath = unit.projectPath;
    input.unit = facts;
    // The unit's name is checked to be a file name when the manifest is read.
    QDir().mkpath(dir);
    return CommissioningReport::writePdf(input, QDir(dir).filePath(unit.name + QStringLiteral(".pdf")), error);
}

} // namespace BatchUnitFacts
