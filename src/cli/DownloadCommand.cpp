#include "CliCommand.h"
#include "CliContentCheck.h"
#include "CliDeviceRun.h"
#include "CliDeviceSteps.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "CliPacing.h"
#include "CliProject.h"

#include "device/SessionReport.h"
#include "protocol/LineCommandValues.h"
#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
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
        if (const int code = link.read(parsed, *this, err, file))
            return done(code);
        DownloadPacing pacing;
        if (const int code = CliPacing::read(parsed, *this, err, &pacing))
            return done(code);
        QString error;
        Project project;
        if (const int code = CliProject::load(file, project, err))
            return done(code);
        // Everything is built and checked before the port is opened: a refusal sends nothing.
        DownloadPlan plan;
        if (!buildDownloadPlan(link.kind(), project.settings, project.table, &plan, &error))
            return done(CliOutput::fail(err, error));
        if (const int code = contentRefusal(link.kind(), project, parsed.isSet(QStringLiteral("force")), err))
            return done(code);
        auto* run = new CliDeviceRun(link, out, err, done);
        if (parsed.isSet(QStringLiteral("enter-config")))
            CliDeviceSteps::addEnterConfig(*run, out, err);
        const QString leftOut =
            link.kind() == Road::Relay ? SessionReport::relayLeftOut(project.settings.protocol) : QString();
        addDownload(*run, plan, pacing, leftOut, !link.verbose() && CliOutput::isTerminal(err), out, err);
        if (parsed.isSet(QStringLiteral("reboot")))
            CliDeviceSteps::addQuery(*run, ServiceCommands::RebootCommand, tr("重启设备"), false, out, err);
        run->start();
    }

private:
    // leftOut: a line told after a confirmed download, what the road did not send.
    static void addDownload(CliDeviceRun& run, const DownloadPlan& plan, const DownloadPacing& pacing,
                            const QString& leftOut, bool bar, QIODevice& out, QIODevice& err)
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
            [bar, leftOut, &out, &err](const SessionResult& result) {
                if (bar)
                    err.write("\n");
                switch (result.outcome) {
                case SessionResult::Outcome::Confirmed:
                    CliOutput::line(out, SessionReport::downloadSucceeded());
                    if (!leftOut.isEmpty())
                        CliOutput::line(out, leftOut);
                    return -1;
                case SessionResult::Outcome::Cancelled:
                    return CliDeviceSteps::reportStopped(result, err);
                case SessionResult::Outcome::Refused:
                case SessionResult::Outcome::LinkLost:
                    break;
                }
                return CliOutput::fail(err, SessionReport::downloadFailure(result));
            });
    }
};

} // namespace

std::unique_ptr<CliCommand> makeDownloadCommand()
{
    return std::make_unique<DownloadCommand>();
}
