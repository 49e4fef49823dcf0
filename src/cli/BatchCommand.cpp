// SPDX-License-Identifier: MIT
#include "BatchDryRun.h"
#include "BatchOptions.h"
#include "BatchReport.h"
#include "BatchRun.h"
#include "CliCommand.h"
#include "CliOutput.h"
#include "DescriptorLimit.h"

#include "batch/FleetManifest.h"
#include "device/SessionReport.h"
#include "project/FileBytes.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The report must be writable before the first unit is touched, or the results of the run would be lost.
bool reportWritable(const QString& path, QString* error)
{
    // Looks without creating or truncating anything, so an old report stays as it is when the run
    // is refused later. A new file passes if its folder exists, and a bare name such as r.csv is
    // looked up in the working folder. The folder is not created here, unlike the one for
    // --log-dir.
    const QFileInfo info(path);
    if (FileBytes::isMarkedReadOnly(path) || (info.exists() && !info.isFile()) || !info.dir().exists()) {
        *error = QCoreApplication::translate("BatchCommand", "无法写报告“%1”：文件只读，或不是文件，或文件夹不存在。")
                     .arg(FileBytes::displayName(path));
        return false;
    }
    return true;
}

// run() works through a chain of checks, options first, then manifest, earlier report, output file
// and log folder. Each refusal calls done() with its exit code and returns, so a BatchRun is built
// only when all of them have passed.
class BatchCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(BatchCommand)
public:
    QString name() const override { return QStringLiteral("batch"); }
    QString description() const override
    {
        return tr("同时配置清单里的多台设备，每台可有自己的设置，并写出每台设备的报告（见使用说明“批量配置”）");
    }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("MANIFEST.csv"),
                 tr("设备清单（CSV）：unit、project、port 或 relay/id/password，其余每列按 JSON 成员路径改一项设置")}};
    }
    QList<QCommandLineOption> options() const override { return BatchOptions::declared(); }
    QString epilog() const override
    {
        QString text =
            tr("报告的 reason 列（固定的代码，与界面语言无关；--resume 只读它和 unit、fingerprint 两列）：") +
            QLatin1Char('\n');
        // The list is taken from SessionReport, so a code added there shows up in this help
        // without a change here.
        for (const QString& line : SessionReport::codeLines())
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
        return text;
    }

    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        // The two limits are separate constants; changing one alone stops the build here, before
        // the help text and the manifest reader can disagree.
        static_assert(BatchOptions::maximumJobs == FleetManifest::MaxUnits, "--jobs goes up to a whole manifest");
        BatchOptions options;
        // A non-zero code means that read() has already written the reason to err, so nothing is
        // added to it.
        if (const int code = BatchOptions::read(parsed, *this, err, &options))
            return done(code);
        QString error;
        // The whole manifest is checked before anything is opened: one refused row sends nothing at all.
        FleetManifest manifest;
        if (!readFleetManifest(options.manifest, options.force, &manifest, &error)) {
            CliOutput::line(err, QStringLiteral("dtuconf-cli: ") + error);
            for (const QString& problem : std::as_const(manifest.problems))
                CliOutput::line(err, QStringLiteral("  ") + problem);
            return done(1);
        }
        // Notes go to err because out may carry the report itself when --report is not given, and
        // extra lines would spoil the CSV.
        if (!manifest.notes.isEmpty()) {
            CliOutput::line(err, QStringLiteral("dtuconf-cli: ") + tr("下载前检查发现以下问题，按 --force 仍然下载："));
            for (const QString& note : std::as_const(manifest.notes))
                CliOutput::line(err, QStringLiteral("  ") + note);
        }
        // Stays empty without --resume, so no unit counts as finished.
        QHash<QString, BatchOutcome> finished;
        if (!options.resumePath.isEmpty() && !BatchReport::readDone(options.resumePath, &finished, &error))
            return done(CliOutput::fail(err, error));
        // After the earlier report is read, so that the listing can show which units would be
        // skipped, and before the report and log folder checks, so that a dry run creates no
        // folder and needs no writable report.
        if (options.dryRun)
            return done(printBatchDryRun(manifest.units, finished, options, out, err));
        if (!options.reportPath.isEmpty() && !reportWritable(options.reportPath, &error))
            return done(CliOutput::fail(err, error));
        // mkpath() also succeeds when the folder is already there, so repeated runs can share one.
        if (!options.logDir.isEmpty() && !QDir().mkpath(options.logDir))
            return done(CliOutput::fail(err, tr("无法建立记录文件夹“%1”。").arg(options.logDir)));
        // Replaces the number asked for before the options are handed to BatchRun.
        options.jobs = jobsWithinFileLimit(options.jobs, err);
        // done is not called on this path; it goes to BatchRun, because the exit code is not known
        // yet when start() is called.
        auto* run = new BatchRun(manifest.units, finished, options, out, err, done);
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeBatchCommand()
{
    return std::make_unique<BatchCommand>();
}
