// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliConsoleReporter.h"
#include "CliContentCheck.h"
#include "CliDeviceRun.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "CliPacing.h"
#include "CliProject.h"

#include "device/SessionReport.h"

#include <QCoreApplication>
#include <memory>

namespace {

// Sends a project file to a device. run() goes through its stages in order: link and pacing
// options, the project, the plan and the content check. A stage that fails passes its exit code to
// done and returns. Only after the last of them is a CliDeviceRun created, its steps queued and
// the run started, with done handed over to it.
class DownloadCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(DownloadCommand)
public:
    QString name() const override { return QStringLiteral("download"); }
    QString description() const override
    {
        return tr("把项目下载到设备（下载配置）；不进入配置模式、不重启，除非选项要求");
    }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("FILE"), tr("项目（.cloudv22 或 .json）；走串口时串口参数也取自它")}};
    }
    QList<QCommandLineOption> options() const override
    {
        return QList<QCommandLineOption>{
                   QCommandLineOption(QStringLiteral("force"), tr("下载前检查发现问题时仍然下载")),
               } +
               CliPacing::options() +
               QList<QCommandLineOption>{
                   QCommandLineOption(QStringLiteral("enter-config"), tr("先让设备进入配置模式，设备不确认就停下")),
                   QCommandLineOption(QStringLiteral("reboot"), tr("全部命令确认后重启设备")),
               } +
               CliLink::options();
    }

    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        const QString file = parsed.positionalArguments().first();
        CliLink link;
        // Zero means go on to the next stage; any other value is the exit code and ends the
        // command. The later checks follow the same pattern.
        if (const int code = link.read(parsed, *this, err))
            return done(code);
        DownloadPacing pacing;
        if (const int code = CliPacing::read(parsed, *this, err, &pacing))
            return done(code);
        QString error;
        Project project;
        if (const int code = CliProject::load(file, project, err))
            return done(code);
        // The port opens with the project's line settings: the file is read once.
        link.useProjectLine(project.settings);
        // Everything is built and checked before the port is opened: a refusal sends nothing.
        DownloadPlan plan;
        if (!buildDownloadPlan(link.kind(), project.settings, project.table, &plan, &error))
            return done(CliOutput::fail(err, error));
        if (const int code = contentRefusal(link.kind(), project, parsed.isSet(QStringLiteral("force")), err))
            return done(code);
        // Shared, because the run gets it and the progress lambda below keeps a copy of its own.
        auto reporter = std::make_shared<CliConsoleReporter>(out, err);
        if (link.kind() == ConnectionKind::Relay)
            reporter->setLeftOut(SessionReport::relayLeftOut(project.settings.protocol));
        auto* run = new CliDeviceRun(link, reporter, &err, done);
        // The bar is drawn only when err is a terminal and the link is not verbose. With the run
        // as context object, the connection ends when the run is destroyed.
        if (!link.verbose() && CliOutput::isTerminal(err)) {
            reporter->setBar(plan.initialPosition);
            QObject::connect(&run->session(), &DeviceSession::progress, run,
                             [reporter](int position) { reporter->drawBar(position); });
        }
        DeviceSteps& steps = run->steps();
        steps.setPacing(pacing);
        // Steps are queued in the order they are to happen: configuration mode before the
        // download, the reboot after it. Moving these calls changes what the device is sent first.
        if (parsed.isSet(QStringLiteral("enter-config")))
            steps.addEnterConfig();
        steps.addDownload(plan);
        if (parsed.isSet(QStringLiteral("reboot")))
            steps.addQuery(DeviceStep::Reboot);
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeDownloadCommand()
{
    return std::make_unique<DownloadCommand>();
}
