// SPDX-License-Identifier: MIT
#include "BatchOptions.h"

#include "CliOutput.h"
#include "CliPacing.h"

// Declares the options of the batch command and turns a parsed command line into a BatchOptions.
// declared() and read() are tied together only by the option names, so a name changed in one must
// change in the other. The report header fields and the pacing are declared and read by
// CliReportParties and CliPacing, whose parts are joined in here. The first check that fails ends
// read(), so one reason is reported at a time.
QList<QCommandLineOption> BatchOptions::declared()
{
    return QList<QCommandLineOption>{
               QCommandLineOption(QStringLiteral("jobs"),
                                  tr("同时配置的设备数，1 到 %1（默认 %2）").arg(maximumJobs).arg(defaultJobs),
                                  QStringLiteral("N")),
               QCommandLineOption(QStringLiteral("report"),
                                  tr("报告写入这个文件（CSV，每台设备一行，覆盖原文件）；不给时写到标准输出"),
                                  QStringLiteral("REPORT.csv")),
               QCommandLineOption(QStringLiteral("log-dir"), tr("每台设备的通讯记录追加写入 DIR/设备名.log"),
                                  QStringLiteral("DIR")),
               QCommandLineOption(QStringLiteral("report-dir"), tr("每台配置成功的设备的调试报告写成 DIR/设备名.pdf"),
                                  QStringLiteral("DIR")),
           } +
           CliReportParties::options() + CliPacing::options() +
           QList<QCommandLineOption>{
               QCommandLineOption(QStringLiteral("enter-config"), tr("先让设备进入配置模式，设备不确认就不再配置这台")),
               QCommandLineOption(QStringLiteral("reboot"), tr("查询之后重启设备（只在前面各步都成功时）")),
               QCommandLineOption(QStringLiteral("resume"),
                                  tr("跳过这份报告里 reason 为 ok 或 skipped、且要发送的内容（指纹）没有变的设备"),
                                  QStringLiteral("REPORT.csv")),
               QCommandLineOption(QStringLiteral("dry-run"),
                                  tr("只写出每台设备会收到的命令（同 commands --progress，密码遮盖），什么也不发送")),
               QCommandLineOption(QStringLiteral("force"), tr("下载前检查发现问题时仍然下载")),
           };
}

int BatchOptions::read(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& err,
                       BatchOptions* options)
{
    // Filled as a local and copied out at the very end, so a refused command line leaves the
    // caller's *options as it was.
    BatchOptions o;
    // first() needs a non-empty list: the presence of the manifest argument has to be checked
    // before read() is called.
    o.manifest = parsed.positionalArguments().first();
    if (parsed.isSet(QStringLiteral("jobs"))) {
        bool ok = false;
        o.jobs = parsed.value(QStringLiteral("jobs")).toInt(&ok);
        // ok is false for text that is not a whole number, such as "8x" or an empty value, and for
        // one too large for an int. Of those that read, 0 and 1001 are refused while 1 and 1000
        // pass. Without --jobs the default of 8 stays.
        if (!ok || o.jobs < 1 || o.jobs > maximumJobs)
            return CliOutput::fail(err, tr("--jobs 须是 1 到 %1 之间的设备数").arg(maximumJobs), CliCommand::UsageExit);
    }
    // An empty path would write the report to stdout or the transcripts into the working folder unasked.
    const QList<std::pair<QString, QString*>> paths{{QStringLiteral("report"), &o.reportPath},
                                                    {QStringLiteral("log-dir"), &o.logDir},
                                                    {QStringLiteral("resume"), &o.resumePath},
                                                    {QStringLiteral("report-dir"), &o.reportDir}};
    // Each pointer leads into o, so a new path option takes one row in the table and one field. An
    // option not given yields an empty value, which is kept and means the feature is off; only one
    // given with an empty value, as in --report "", is refused.
    for (const auto& [name, value] : paths) {
        *value = parsed.value(name);
        if (parsed.isSet(name) && value->isEmpty())
            return CliOutput::fail(err, tr("--%1 须给一个路径").arg(name), CliCommand::UsageExit);
    }
    // The header fields of reports only --report-dir writes: without it they would be dropped unsaid.
    if (CliReportParties::anySet(parsed) && o.reportDir.isEmpty())
        return CliOutput::fail(err, tr("--site、--customer 和 --installer 用于 --report-dir 写出的调试报告"),
                               CliCommand::UsageExit);
    o.reportParties = CliReportParties::read(parsed);
    // Pacing has its own checks; their exit code is passed on unchanged.
    if (const int code = CliPacing::read(parsed, command, err, &o.pacing))
        return code;
    o.enterConfig = parsed.isSet(QStringLiteral("enter-config"));
    o.reboot = parsed.isSet(QStringLiteral("reboot"));
    // Does not cancel the other flags: the dry run reads enterConfig and reboot to decide which
    // service commands to list.
    o.dryRun = parsed.isSet(QStringLiteral("dry-run"));
    o.force = parsed.isSet(QStringLiteral("force"));
    *options = o;
    return 0;
}
