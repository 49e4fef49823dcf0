// SPDX-License-Identifier: MIT
#include "DownloadPlan.h"

#include "ChannelCommands.h"
#include "DownloadChecks.h"
#include "LineCommands.h"
#include "VariableCommand.h"
#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct DownloadPlanText
{
    Q_DECLARE_TR_FUNCTIONS(DownloadPlan)
};

} // namespace

namespace {

// Positions are kept in tenths and shown in whole steps, so a run of n variables ends at
// (n + 4) × step div 10 and never reaches 100.
class Progress
{
public:
    explicit Progress(int step) : m_step(step) {}

    void advance(int times) { m_tenths += times * m_step; }
    int position() const { return int(m_tenths / 10); }

private:
    int m_step;
    unsigned m_tenths = 0;
};

class PlanWriter
{
public:
    PlanWriter(DownloadPlan& plan, Progress& progress) : m_plan(plan), m_progress(progress) {}

    void add(const QByteArray& text, const QString& description, int advancesBefore, int advancesAfter,
             const QList<SecretSpan>& secrets = {})
    {
        m_progress.advance(advancesBefore);
        const int before = m_progress.position();
        m_progress.advance(advancesAfter);
        m_plan.commands.append(PlannedCommand{text, description, before, m_progress.position(), secrets});
    }

private:
    DownloadPlan& m_plan;
    Progress& m_progress;
};

bool checkAll(ConnectionKind connection, const CommSettings& settings, const VariableTable& table, QString* error)
{
    if (!checkSettingsCommands(connection, settings, error))
        return false;
    for (int row = 0; row < table.variableCount(); ++row) {
        if (!checkVariableCommand(row, table.slot(row), error))
            return false;
    }
    return true;
}

} // namespace

bool buildDownloadPlan(ConnectionKind connection, const CommSettings& settings, const VariableTable& table,
                       DownloadPlan* plan, QString* error)
{
    plan->commands.clear();
    plan->connection = connection;
    plan->initialPosition = 0;
    plan->progressStep = 1000 / (table.variableCount() + 5);
    if (!checkAll(connection, settings, table, error))
        return false;

    Progress progress(plan->progressStep);
    PlanWriter writer(*plan, progress);
    if (connection == ConnectionKind::Serial) {
        writer.add(clearCommand(), DownloadPlanText::tr("清除变量命令"), 0, 1);
        // The device-ID step advances the bar also when the protocol has no such command.
        const bool hasDeviceId = hasDeviceIdCommand(settings.protocol);
        QList<SecretSpan> secrets;
        const QByteArray channel = buildChannelCommand(settings, &secrets);
        writer.add(channel, DownloadPlanText::tr("云端通道命令"), 0, hasDeviceId ? 1 : 2, secrets);
        if (hasDeviceId) {
            const QByteArray deviceId = buildDeviceIdCommand(settings, &secrets);
            writer.add(deviceId, DownloadPlanText::tr("设备ID命令"), 0, 1, secrets);
        }
    } else {
        // The relay connection makes up for the two commands it leaves out right after the clear command.
        writer.add(clearCommand(), DownloadPlanText::tr("清除变量命令"), 0, 3);
    }
    const LineCommandValues line = LineCommandValues::fromSettings(settings);
    writer.add(buildSerialLineCommand(line), DownloadPlanText::tr("串口参数命令"), 0, 1);
    writer.add(buildUploadPeriodCommand(line), DownloadPlanText::tr("定时上传时间命令"), 0, 0);
    for (int row = 0; row < table.variableCount(); ++row) {
        const VariableRecord& record = table.slot(row);
        writer.add(buildVariableCommand(record), describeVariable(row, record), 1, 0);
    }
    return true;
}
