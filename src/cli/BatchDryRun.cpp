#include "BatchDryRun.h"

#include "CliOutput.h"
#include "CommandLines.h"

#include "protocol/ServiceCommands.h"

namespace {

QString serviceLine(const QByteArray& command)
{
    return QStringLiteral("-\t") + CommandLines::readable(command);
}

} // namespace

int printBatchDryRun(const QList<FleetUnit>& units, const QHash<QString, BatchOutcome>& done,
                     const BatchOptions& options, QIODevice& out, QIODevice& err)
{
    for (const FleetUnit& unit : units) {
        QString where = unit.roadName() + QLatin1Char(' ') + unit.address();
        if (unit.road == Road::Relay)
            where += QStringLiteral(" id ") + unit.id;
        if (done.contains(unit.name)) {
            CliOutput::line(out,
                            QStringLiteral("# %1 (%2): skipped, done in %3").arg(unit.name, where, options.resumePath));
            continue;
        }
        DownloadPlan plan;
        QString error;
        if (!CommandLines::maskedPlan(unit.road, unit.project, &plan, &error))
            return CliOutput::fail(err, QStringLiteral("%1: %2").arg(unit.name, error));
        CliOutput::line(out, QStringLiteral("# %1 (%2): %3 commands").arg(unit.name, where).arg(plan.commands.size()));
        if (options.enterConfig)
            CliOutput::line(out, serviceLine(ServiceCommands::EnterConfigCommand));
        for (const QString& line : CommandLines::progress(plan))
            CliOutput::line(out, line);
        CliOutput::line(out, serviceLine(ServiceCommands::InfoCommand));
        CliOutput::line(out, serviceLine(ServiceCommands::SignalCommand));
        if (options.reboot)
            CliOutput::line(out, serviceLine(ServiceCommands::RebootCommand));
    }
    return 0;
}
