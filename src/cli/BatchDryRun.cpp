// SPDX-License-Identifier: MIT
#include "BatchDryRun.h"

#include "CliOutput.h"
#include "CommandLines.h"

#include "protocol/PlanFingerprint.h"
#include "protocol/ServiceCommands.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct BatchDryRunText
{
    Q_DECLARE_TR_FUNCTIONS(BatchDryRun)
};

QString serviceLine(const QByteArray& command)
{
    return QStringLiteral("-\t") + CommandLines::readable(command);
}

} // namespace

int printBatchDryRun(const QList<FleetUnit>& units, const QHash<QString, BatchOutcome>& done,
                     const BatchOptions& options, QIODevice& out, QIODevice& err)
{
    for (const FleetUnit& unit : units) {
        QString where = unit.connectionName() + QLatin1Char(' ') + unit.address();
        if (unit.connection == ConnectionKind::Relay)
            where += QStringLiteral(" id ") + unit.id;
        // The name alone is not enough: a unit is skipped only if its plan still has the
        // fingerprint in the earlier report. The fingerprint is taken from unit.plan, not from the
        // masked plan built below for printing.
        const bool sameAsDone =
            done.contains(unit.name) && done.value(unit.name).fingerprint == planFingerprint(unit.plan);
        if (sameAsDone) {
            CliOutput::line(
                out, BatchDryRunText::tr("# %1（%2）：跳过，%3 里已完成").arg(unit.name, where, options.resumePath));
            continue;
        }
        DownloadPlan plan;
        QString error;
        // A failure ends the whole listing, not just this unit; the lines of the units before it
        // are already on out.
        if (!CommandLines::maskedPlan(unit.connection, unit.project, &plan, &error))
            return CliOutput::fail(err, QStringLiteral("%1: %2").arg(unit.name, error));
        // The count covers the plan's commands only. With --enter-config and --reboot, four
        // service lines are printed on top of it: one before the plan and three after.
        CliOutput::line(
            out,
            BatchDryRunText::tr("# %1（%2）：%n 条命令", nullptr, int(plan.commands.size())).arg(unit.name, where));
        // A unit found in the earlier report gets this far only if its fingerprint differs, since
        // an equal one has left the loop above.
        if (done.contains(unit.name))
            CliOutput::line(
                out, BatchDryRunText::tr("# 要发送的内容与 %1 里完成时的不同，重新配置").arg(options.resumePath));
        for (const QString& note : unit.notes)
            CliOutput::line(out, QStringLiteral("# ") + note);
        if (options.enterConfig)
            CliOutput::line(out, serviceLine(ServiceCommands::EnterConfigCommand));
        for (const QString& line : CommandLines::progress(plan))
            CliOutput::line(out, line);
        // The two queries are listed for each unit that is not skipped, whatever the options; only
        // entering the configuration mode and the reboot are optional. The reboot stays last, as
        // the option's help promises it after the queries.
        CliOutput::line(out, serviceLine(ServiceCommands::InfoCommand));
        CliOutput::line(out, serviceLine(ServiceCommands::SignalCommand));
        if (options.reboot)
            CliOutput::line(out, serviceLine(ServiceCommands::RebootCommand));
    }
    return 0;
}
