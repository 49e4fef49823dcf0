#include "CliCommand.h"
#include "CliContentCheck.h"
#include "CliDeviceRun.h"
#include "CliDeviceSteps.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "device/SessionReport.h"
#include "project/Secrets.h"
#include "protocol/ServiceCommands.h"
#include "protocol/SettingsPageValues.h"

#include <memory>

namespace {

// "[##########          ]  50%" redrawn in place.
void drawBar(QIODevice& device, int position)
{
    constexpr int width = 40;
    const int filled = position * width / 100;
    device.write(QStringLiteral("\r[%1%2] %3%")
                     .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
                     .arg(position, 3)
                     .toUtf8());
}

struct DownloadOptions
{
    QString file;
    DownloadPacing pacing;
    bool enterConfig = false;
    bool reboot = false;
    bool force = false; // download although the content check found faults
};

// FILE, then --fast, --gap-ms N, --enter-config, --reboot and --force in any order; the link options were
// taken out.
bool parseOptions(QStringList args, DownloadOptions* options, QString* error)
{
    bool gapGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--fast")) {
            options->pacing.fast = true;
        } else if (a == QLatin1String("--enter-config")) {
            options->enterConfig = true;
        } else if (a == QLatin1String("--reboot")) {
            options->reboot = true;
        } else if (a == QLatin1String("--force")) {
            options->force = true;
        } else if (a == QLatin1String("--gap-ms")) {
            bool ok = false;
            options->pacing.gapMs = i + 1 < args.size() ? args.at(++i).toInt(&ok) : -1;
            if (!ok || options->pacing.gapMs < 0 || options->pacing.gapMs > DownloadPacing::maximumGapMs) {
                *error = QStringLiteral("--gap-ms needs a number of milliseconds, 0 to %1")
                             .arg(DownloadPacing::maximumGapMs);
                return false;
            }
            gapGiven = true;
        } else if (a.startsWith(QLatin1String("-")) || !options->file.isEmpty()) {
            *error = QString();
            return false;
        } else {
            options->file = a;
        }
    }
    if (gapGiven && !options->pacing.fast) {
        *error = QStringLiteral("--gap-ms goes with --fast");
        return false;
    }
    return !options->file.isEmpty();
}

class DownloadToUnitCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("download"); }
    QString usage() const override
    {
        return QStringLiteral("download FILE [--force] [--fast [--gap-ms N]] [--enter-config] [--reboot] ") +
               CliLink::usage();
    }
    QString description() const override
    {
        return QStringLiteral("write the project in FILE into the unit (the port's line settings come from FILE); "
                              "--fast: each command as soon as the last one is confirmed (see README); "
                              "--enter-config first, --reboot after a confirmed download; a project the content "
                              "check finds faults in is refused unless --force");
    }

    void start(const QStringList& arguments, QIODevice& out, QIODevice& err, const Done& done) override
    {
        QStringList args = arguments;
        CliLink link;
        DownloadOptions options;
        QString error;
        const QString fileArgument = args.value(0).startsWith(QLatin1String("-")) ? QString() : args.value(0);
        if (!link.parse(args, &error, fileArgument))
            return done(CliOutput::fail(err, error, 2));
        if (!parseOptions(args, &options, &error))
            return done(
                CliOutput::fail(err, error.isEmpty() ? QStringLiteral("usage: dtuconf-cli ") + usage() : error, 2));
        Project project;
        if (const int code = CliProject::load(options.file, project, err))
            return done(code);
        // Everything is built and checked before the port is opened: a refusal sends nothing.
        DownloadPlan plan;
        if (!BuildDownloadPlan(link.kind(), project.settings, SettingsPageValues::afterOpen(project.settings),
                               project.table, &plan, &error))
            return done(CliOutput::fail(err, error));
        if (const int code = ContentRefusal(link.kind(), project, options.force, err))
            return done(code);
        auto* run = new CliDeviceRun(link, out, err, done);
        run->session().setSecrets(Secrets::values(project.settings));
        if (options.enterConfig)
            CliDeviceSteps::addEnterConfig(*run, out, err);
        addDownload(*run, plan, options.pacing, !link.verbose() && CliOutput::isTerminal(err), out, err);
        if (options.reboot)
            CliDeviceSteps::addQuery(*run, ServiceCommands::RebootCommand, QStringLiteral("重启设备"), false, out, err);
        run->start();
    }

private:
    static void addDownload(CliDeviceRun& run, const DownloadPlan& plan, const DownloadPacing& pacing, bool bar,
                            QIODevice& out, QIODevice& err)
    {
        if (bar)
            QObject::connect(&run.session(), &DeviceSession::progress, &run,
                             [&err](int position) { drawBar(err, position); });
        run.addStep(
            [plan, pacing, bar, &err](DeviceSession& session, QString* refusal) {
                if (bar)
                    drawBar(err, plan.initialPosition);
                return session.download(plan, pacing, refusal);
            },
            [bar, &out, &err](const SessionResult& result) {
                if (bar)
                    err.write("\n");
                switch (result.outcome) {
                case SessionResult::Outcome::Confirmed:
                    CliOutput::line(out, SessionReport::downloadSucceeded());
                    return -1;
                case SessionResult::Outcome::Cancelled:
                    return CliDeviceSteps::reportStopped(result, err);
                case SessionResult::Outcome::Refused:
                case SessionResult::Outcome::LinkLost:
                    break;
                }
                return CliOutput::fail(err, SessionReport::downloadFailed() + SessionReport::failureDetail(result));
            });
    }
};

} // namespace

std::unique_ptr<CliCommand> MakeDownloadCommand()
{
    return std::make_unique<DownloadToUnitCommand>();
}
