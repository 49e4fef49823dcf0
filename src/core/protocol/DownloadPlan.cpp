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

// The commands in sending order; their positions are set once the plan is complete.
class PlanWriter
{
public:
    explicit PlanWriter(DownloadPlan& plan) : m_plan(plan) {}

    void add(const QByteArray& text, const QString& description, const QList<SecretSpan>& secrets = {})
    {
        m_plan.commands.append(PlannedCommand{text, description, 0, 0, secrets});
    }

    // The bar counts the commands of the plan it runs: k of n confirmed is k × 100 / n percent.
    void setPositions()
    {
        const qsizetype n = m_plan.commands.size();
        for (qsizetype i = 0; i < n; ++i) {
            m_plan.commands[i].positionBefore = int(i * 100 / n);
            m_plan.commands[i].position = int((i + 1) * 100 / n);
        }
    }

private:
    DownloadPlan& m_plan;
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
    if (!checkAll(connection, settings, table, error))
        return false;

    PlanWriter writer(*plan);
    writer.add(clearCommand(), DownloadPlanText::tr("清除变量命令"));
    // The relay connection leaves out the channel and device-ID commands.
    if (connection == ConnectionKind::Serial) {
        QList<SecretSpan> secrets;
        const QByteArray channel = buildChannelCommand(settings, &secrets);
        writer.add(channel, DownloadPlanText::tr("云端通道命令"), secrets);
        if (hasDeviceIdCommand(settings.protocol)) {
            const QByteArray deviceId = buildDeviceIdCommand(settings, &secrets);
            writer.add(deviceId, DownloadPlanText::tr("设备ID命令"), secrets);
        }
    }
    const LineCommandValues line = LineCommandValues::fromSettings(settings);
    writer.add(buildSerialLineCommand(line), DownloadPlanText::tr("串口参数命令"));
    writer.add(buildUploadPeriodCommand(line), DownloadPlanText::tr("定时上传时间命令"));
    for (int row = 0; row < table.variableCount(); ++row) {
        const VariableRecord& record = table.slot(row);
        writer.add(buildVariableCommand(record), describeVariable(row, record));
    }
    writer.setPositions();
    return true;
}
