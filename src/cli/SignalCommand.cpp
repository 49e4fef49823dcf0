// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliConsoleReporter.h"
#include "CliDeviceRun.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "SignalWatch.h"
#include "WatchOptions.h"

#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <memory>

namespace {

// signal: the answer as received, then read: the dBm and the quality word; or the same as JSON.
class SignalCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(SignalCommand)
public:
    QString name() const override { return QStringLiteral("signal"); }
    QString description() const override
    {
        return tr("查询信号强度（AT+CSQ?），显示收到的应答和换算出的 dBm 与信号质量");
    }
    QList<QCommandLineOption> options() const override
    {
        QList<QCommandLineOption> list = CliLink::options();
        list << QCommandLineOption(jsonOption(), tr("以 JSON 输出应答和换算结果"))
             << QCommandLineOption(WatchOptions::watch, tr("连续监测：每次读数一行，直到 Ctrl+C 或 --count"))
             << QCommandLineOption(WatchOptions::interval, tr("连续监测的间隔秒数（默认串口 2，中继服务器 3）"),
                                   tr("秒"))
             << QCommandLineOption(WatchOptions::count, tr("连续监测读数这么多次后结束"), tr("次数"));
        return list;
    }

    // Each early return on a bad option hands its exit code to done, so the caller hears of the
    // end there too.
    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        const bool watch = parsed.isSet(WatchOptions::watch);
        // 0 marks that no interval was given; the lower limit of 0.5 s gives 500, well clear of
        // it.
        int intervalMs = 0;
        // Left at 0 the watch has no limit; --count itself takes only 1 and up.
        int count = 0;
        // The two options have no meaning for a single query, so they are refused instead of
        // silently ignored.
        if (!watch && (parsed.isSet(WatchOptions::interval) || parsed.isSet(WatchOptions::count)))
            return done(usageError(err, tr("--interval 和 --count 只和 --watch 一起用")));
        if (parsed.isSet(WatchOptions::interval)) {
            bool ok = false;
            const double seconds = parsed.value(WatchOptions::interval).toDouble(&ok);
            if (!ok || seconds < 0.5 || seconds > WatchOptions::LongestIntervalSeconds)
                return done(CliOutput::fail(err, tr("--interval 应是 0.5 到 3600 之间的秒数"), UsageExit));
            // What lies beyond a whole millisecond is cut off: 2.5 gives 2500, 0.7509 gives 750.
            intervalMs = int(seconds * 1000);
        }
        if (parsed.isSet(WatchOptions::count)) {
            bool ok = false;
            count = parsed.value(WatchOptions::count).toInt(&ok);
            if (!ok || count < 1)
                return done(CliOutput::fail(err, tr("--count 应是正整数"), UsageExit));
        }
        const bool json = parsed.isSet(jsonOption());
        if (watch) {
            // The reporter has to exist before the run, which takes it, while begin() needs the
            // finished run; hence the two steps.
            auto reporter = std::make_shared<SignalWatchReporter>(count, json, out, err);
            CliDeviceRun* run = consoleDeviceRun(parsed, *this, out, err, done, reporter);
            if (!run)
                return;
            // The default depends on the connection, which can be asked for only once the run and
            // its session exist.
            if (intervalMs == 0)
                intervalMs = ServiceCommands::signalWatchIntervalMs(run->session().connection());
            // begin() queues the first reading, so it must come before start().
            reporter->begin(*run, intervalMs);
            run->start();
            return;
        }
        auto reporter = std::make_shared<CliConsoleReporter>(out, err);
        reporter->setJson(json);
        CliDeviceRun* run = consoleDeviceRun(parsed, *this, out, err, done, reporter);
        if (!run)
            return;
        // Only this one step is queued, while the watch's reporter keeps adding steps as readings
        // come in.
        run->steps().addQuery(DeviceStep::Signal);
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeSignalCommand()
{
    return std::make_unique<SignalCommand>();
}
