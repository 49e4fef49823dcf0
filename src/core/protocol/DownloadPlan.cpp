#include "DownloadPlan.h"

#include "ChannelCommands.h"
#include "DownloadChecks.h"
#include "PageCommands.h"
#include "VariableCommand.h"

namespace {

// Positions are kept in tenths and shown in whole steps, so a run of n variables ends at
// (n + 4) × step div 10 and never reaches 100.
class Progress
{
public:
    explicit Progress(int step) : step_(step) {}

    void advance(int times) { tenths_ += times * step_; }
    int position() const { return int(tenths_ / 10); }

private:
    int step_;
    unsigned tenths_ = 0;
};

class PlanWriter
{
public:
    PlanWriter(DownloadPlan& plan, Progress& progress) : plan_(plan), progress_(progress) {}

    void add(const QByteArray& text, const QString& description, int advancesBefore, int advancesAfter)
    {
        progress_.advance(advancesBefore);
        const int before = progress_.position();
        progress_.advance(advancesAfter);
        plan_.commands.append(DownloadCommand{text, description, before, progress_.position()});
    }

private:
    DownloadPlan& plan_;
    Progress& progress_;
};

bool checkAll(Road road, const CommSettings& settings, const SettingsPageValues& page, const VariableTable& table,
              QString* error)
{
    if (!CheckSettingsCommands(road, settings, page, error))
        return false;
    for (int row = 0; row < table.variableCount(); ++row) {
        if (!CheckVariableCommand(row, table.slot(row), error))
            return false;
    }
    return true;
}

} // namespace

bool BuildDownloadPlan(Road road, const CommSettings& settings, const SettingsPageValues& page,
                       const VariableTable& table, DownloadPlan* plan, QString* error)
{
    plan->commands.clear();
    plan->initialPosition = 0;
    plan->progressStep = 1000 / (table.variableCount() + 5);
    if (!checkAll(road, settings, page, table, error))
        return false;

    Progress progress(plan->progressStep);
    PlanWriter writer(*plan, progress);
    if (road == Road::Serial) {
        writer.add(ClearCommand(), QStringLiteral("清除变量命令"), 0, 1);
        // The device-ID step advances the bar also when the protocol has no such command.
        const bool hasDeviceId = HasDeviceIdCommand(settings.protocol);
        writer.add(BuildChannelCommand(settings), QStringLiteral("云端通道命令"), 0, hasDeviceId ? 1 : 2);
        if (hasDeviceId)
            writer.add(BuildDeviceIdCommand(settings), QStringLiteral("设备ID命令"), 0, 1);
    } else {
        // The relay road makes up for the two commands it leaves out right after the clear command.
        writer.add(ClearCommand(), QStringLiteral("清除变量命令"), 0, 3);
    }
    writer.add(BuildSerialLineCommand(page), QStringLiteral("串口参数命令"), 0, 1);
    writer.add(BuildUploadPeriodCommand(page), QStringLiteral("定时上传时间命令"), 0, 0);
    for (int row = 0; row < table.variableCount(); ++row) {
        const VariableRecord& record = table.slot(row);
        writer.add(BuildVariableCommand(record), DescribeVariable(row, record), 1, 0);
    }
    return true;
}
