// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"
#include "PlcDetectRun.h"
#include "PlcReadRun.h"
#include "PlcWriteRun.h"
#include "TerminalQuestion.h"
#include "WatchOptions.h"

#include "plc/PlcCheck.h"
#include "plc/PlcLine.h"
#include "plc/PlcWords.h"
#include "plc/PlcWrite.h"
#include "protocol/LineCommandValues.h"

#include <memory>

namespace {

// `plc read|detect|write PROJECT --port DEV …`: the project's table checked against the PLC as the unit will
// poll it, the PLC's line found, or one value written.
class PlcCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(PlcCommand)
public:
    QString name() const override { return QStringLiteral("plc"); }
    QString description() const override
    {
        return tr("按设备的串口参数和时序读取 PLC 中项目的每个变量（read），检测 PLC 的串口参数（detect），"
                  "或向 PLC 写入一个变量的值（write）");
    }
    QList<CliArgument> arguments() const override
    {
        // NAME=VALUE must stay last: run() takes its name from arguments().last() when write is
        // called without it. Only write uses it, so the number of arguments is checked there for
        // each action.
        return {{QStringLiteral("ACTION"), tr("read、detect 或 write")},
                {QStringLiteral("PROJECT"), tr("项目（.cloudv22 或 .json）")},
                {QStringLiteral("NAME=VALUE"), tr("write：变量名称和要写入的值（按小数位，不经线性变换）"), true}};
    }
    QList<QCommandLineOption> options() const override
    {
        return {
            QCommandLineOption(portOption, tr("PLC 所接的串口，例如 /dev/ttyUSB1"), QStringLiteral("DEV")),
            QCommandLineOption(lineOption, tr("read、write：用这个串口参数代替项目的，例如 9600,8,N,1"),
                               QStringLiteral("BAUD,DATABITS,PARITY,STOPBITS")),
            QCommandLineOption(blocksOption, tr("read：把同一站、同一功能码的连续寄存器合成一次读取")),
            QCommandLineOption(jsonOption(), tr("read、detect：以 JSON 输出")),
            QCommandLineOption(WatchOptions::watch, tr("read：一遍接一遍地读，直到 Ctrl+C 或 --count")),
            QCommandLineOption(WatchOptions::interval, tr("read --watch：每遍开始的间隔秒数（默认一遍读完接着下一遍）"),
                               tr("秒")),
            QCommandLineOption(WatchOptions::count, tr("read --watch：读这么多遍后结束"), tr("次数")),
            QCommandLineOption(stationOption, tr("detect：只检测这个站（默认项目中的所有站）"), QStringLiteral("N")),
            QCommandLineOption(yesOption, tr("write：不再询问，直接写入")),
        };
    }

    // Checks the action, the argument count, the port and the options before the project is
    // loaded, so a usage error is reported without reading the file. After that each action goes
    // to its own method, which either calls done with a refusal or starts a run that receives
    // done.
    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        const QStringList args = parsed.positionalArguments();
        const QString action = args.first();
        if (action != QLatin1String("read") && action != QLatin1String("detect") && action != QLatin1String("write"))
            return done(usageError(err, tr("未知操作：%1（只能是 read、detect 或 write）").arg(action)));
        if (action == QLatin1String("write") && args.size() < 3)
            return done(usageError(err, missingArgument(arguments().last().name)));
        if (action != QLatin1String("write") && args.size() > 2)
            return done(usageError(err, tooManyArguments(2, args.size())));
        if (!parsed.isSet(portOption))
            return done(usageError(err, tr("须用 --port 给出 PLC 所接的串口")));
        // The parser knows one set of options for all three actions, so whether an option fits the
        // chosen action has to be tested here.
        const QString misplaced = misplacedOption(parsed, action);
        if (!misplaced.isEmpty())
            return done(usageError(err, tr("--%1 不用于 %2").arg(misplaced, action)));
        Project project;
        if (const int code = CliProject::load(args.at(1), project, err))
            return done(code);
        // Leaves before the line settings are worked out, since detect is looking for them and
        // takes no --line.
        if (action == QLatin1String("detect"))
            return detect(parsed, project, out, err, done);
        // The project's line settings are the default, and --line replaces them for read and
        // write. A value that does not parse ends the command with UsageExit.
        LineSettings line = LineCommandValues::fromSettings(project.settings).line;
        QString error;
        if (parsed.isSet(lineOption) && !PlcLine::parse(parsed.value(lineOption), &line, &error))
            return done(CliOutput::fail(err, error, UsageExit));
        if (action == QLatin1String("write"))
            return write(parsed, project, line, args.at(2), out, err, done);
        read(parsed, project, line, out, err, done);
    }

private:
    // Members rather than the file's own: other commands name their options alike, and a batch compiles several
    // files as one.
    static inline const QString portOption = QStringLiteral("port");
    static inline const QString lineOption = QStringLiteral("line");
    static inline const QString blocksOption = QStringLiteral("blocks");
    static inline const QString stationOption = QStringLiteral("station");
    static inline const QString yesOption = QStringLiteral("yes");

    // Returns the first option given that the action has no use for, or an empty string. For
    // example, detect with --line returns "line", while read accepts it. An option in none of
    // these lists is accepted without a word, so a new one that belongs to a single action must be
    // added here for the others.
    static QString misplacedOption(const QCommandLineParser& parsed, const QString& action)
    {
        const QStringList readOnly = {blocksOption, WatchOptions::watch, WatchOptions::interval, WatchOptions::count};
        QStringList refused;
        if (action == QLatin1String("read"))
            refused = {stationOption, yesOption};
        else if (action == QLatin1String("detect"))
            refused = readOnly + QStringList{lineOption, yesOption};
        else
            refused = readOnly + QStringList{stationOption, jsonOption()};
        for (const QString& option : refused) {
            if (parsed.isSet(option))
                return option;
        }
        return QString();
    }

    void read(const QCommandLineParser& parsed, const Project& project, const LineSettings& line, QIODevice& out,
              QIODevice& err, const Done& done)
    {
        PlcReadRun::Options options;
        options.blocks = parsed.isSet(blocksOption);
        options.json = parsed.isSet(jsonOption());
        options.watch = parsed.isSet(WatchOptions::watch);
        // Both options only shape repeated passes. Given without --watch they are refused, so that
        // the user does not get a single pass while expecting several.
        if (!options.watch && (parsed.isSet(WatchOptions::interval) || parsed.isSet(WatchOptions::count)))
            return done(usageError(err, tr("--interval 和 --count 只和 --watch 一起用")));
        if (parsed.isSet(WatchOptions::interval)) {
            bool ok = false;
            const double seconds = parsed.value(WatchOptions::interval).toDouble(&ok);
            if (!ok || seconds < 0 || seconds > WatchOptions::LongestIntervalSeconds)
                return done(CliOutput::fail(err, tr("--interval 应是 0 到 3600 之间的秒数"), UsageExit));
            // Cut to whole milliseconds: 1.5 gives 1500 and 0.0004 gives 0. Zero is allowed.
            options.intervalMs = int(seconds * 1000);
        }
        if (parsed.isSet(WatchOptions::count)) {
            bool ok = false;
            options.count = parsed.value(WatchOptions::count).toInt(&ok);
            // Zero is refused along with negative numbers and text that is not a number; leaving
            // the option out is the way to read without a set count.
            if (!ok || options.count < 1)
                return done(CliOutput::fail(err, tr("--count 应是正整数"), UsageExit));
        }
        auto* run = new PlcReadRun(project, options, out, err, done);
        run->start(parsed.value(portOption), line);
    }

    void detect(const QCommandLineParser& parsed, const Project& project, QIODevice& out, QIODevice& err,
                const Done& done)
    {
        // -1 stands for no --station. The range test below keeps it from being entered as a
        // station number.
        int station = -1;
        if (parsed.isSet(stationOption)) {
            bool ok = false;
            station = parsed.value(stationOption).toInt(&ok);
            if (!ok || station < 0 || station > 255)
                return done(CliOutput::fail(err, tr("--station 应是 0 到 255 之间的站号"), UsageExit));
        }
        const QList<ModbusRequest> probes = LineDetection::probes(project.table, station);
        // Without a probe there is nothing to send, so the command ends before a port is opened.
        if (probes.isEmpty())
            return done(CliOutput::fail(err, tr("项目中没有可读的变量：请用 --station 给出站号")));
        auto* run = new PlcDetectRun(parsed.isSet(jsonOption()), out, err, done);
        run->start(parsed.value(portOption), probes,
                   LineDetection::probeWaitMs(LineCommandValues::fromSettings(project.settings).replyWait));
    }

    // Finds the variable, builds the request and only then asks for consent. A bad assignment, an
    // unknown name or a value PlcWrite refuses ends the command before any port is opened.
    void write(const QCommandLineParser& parsed, const Project& project, const LineSettings& line,
               const QString& assignment, QIODevice& out, QIODevice& err, const Done& done)
    {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        // The first equals sign divides name and value, so a name cannot contain one but a value
        // can: "A=5=6" gives "A" and "5=6". An index of 0 is an empty name and -1 a missing sign;
        // both are refused.
        if (equals <= 0)
            return done(usageError(err, tr("应写成 变量名称=值：%1").arg(assignment)));
        const QString name = assignment.left(equals);
        int slot = -1;
        // The name must match exactly, including case. If several variables share it, the first
        // slot wins, as the loop stops once slot is set.
        for (int i = 0; i < project.table.variableCount() && slot < 0; ++i) {
            if (project.table.slot(i).text(VariableRecord::Text::VarName) == name)
                slot = i;
        }
        if (slot < 0)
            return done(CliOutput::fail(err, tr("项目中没有名为“%1”的变量").arg(name)));
        const VariableRecord& record = project.table.slot(slot);
        ModbusRequest request;
        QString refusal;
        if (!PlcWrite::request(record, assignment.mid(equals + 1), &request, &refusal))
            return done(CliOutput::fail(err, tr("“%1”不能写入：%2").arg(name, refusal)));
        const int waitMs = PlcCheck::replyDeadlineMs(LineCommandValues::fromSettings(project.settings).replyWait);
        const QString port = parsed.value(portOption);
        // May run after write() has returned, when the question is answered. The record is a
        // reference into a project that is local to run(), so the lambda keeps a copy of it, as it
        // does of the request, port and line. The two devices are held by reference and must
        // outlive the answer.
        const auto go = [record, request, waitMs, port, line, &out, &err, done] {
            auto* run = new PlcWriteRun(record, request, waitMs, out, err, done);
            run->start(port, line);
        };
        if (parsed.isSet(yesOption))
            return go();
        // With no terminal nobody can answer, so the write is refused unless --yes was given.
        if (!TerminalQuestion::available(err))
            return done(CliOutput::fail(err, tr("没有终端可以确认写入：确认无误后加 --yes 再写入")));
        TerminalQuestion::ask(PlcWords::writeConfirmation(record, request) + tr("\n确定写入吗？[y/N] "), err,
                              [go, &err, done](bool yes) {
                                  if (yes)
                                      return go();
                                  // Declining also goes through done, with a failure code, so the
                                  // command ends and a script can tell that nothing was written.
                                  done(CliOutput::fail(err, tr("没有写入")));
                              });
    }
};

} // namespace

std::unique_ptr<CliCommand> makePlcCommand()
{
    return std::make_unique<PlcCommand>();
}
