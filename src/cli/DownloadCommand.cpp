#include "CliCommand.h"
#include "CliContentCheck.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "protocol/DownloadRun.h"
#include "protocol/SettingsPageValues.h"

#include <QFile>

#include <memory>
#include <unistd.h>

namespace {

bool isTerminal(QIODevice& device)
{
    auto* file = qobject_cast<QFile*>(&device);
    return file && file->handle() >= 0 && isatty(file->handle());
}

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

class DownloadToUnitCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("download"); }
    QString usage() const override { return QStringLiteral("download FILE [--force] ") + CliLink::usage(); }
    QString description() const override
    {
        return QStringLiteral("write the project in FILE into the unit (the port's line settings come from FILE); "
                              "a project the content check finds faults in is refused unless --force");
    }

    int execute(const QStringList& arguments, QIODevice& out, QIODevice& err) override
    {
        QStringList args = arguments;
        const QString file = args.value(0);
        if (file.isEmpty() || file.startsWith(QLatin1String("--")))
            return CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage(), 2);
        args.removeFirst();
        const bool force = args.removeAll(QStringLiteral("--force")) > 0;
        CliLink link;
        QString error;
        if (!link.parse(args, &error, file))
            return CliOutput::fail(err, error, 2);
        if (!args.isEmpty())
            return CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage(), 2);
        Project project;
        if (const int code = CliProject::load(file, project, err))
            return code;
        // Everything is built and checked before the port is opened: a refusal sends nothing.
        DownloadPlan plan;
        if (!BuildDownloadPlan(link.kind(), project.settings, SettingsPageValues::afterOpen(project.settings),
                               project.table, &plan, &error))
            return CliOutput::fail(err, error);
        if (const int code = ContentRefusal(link.kind(), project, force, err))
            return code;
        if (!link.open(&error))
            return CliOutput::fail(err, error);
        return run(link, plan, out, err);
    }

private:
    static int run(CliLink& link, const DownloadPlan& plan, QIODevice& out, QIODevice& err)
    {
        const bool bar = isTerminal(err);
        if (bar)
            drawBar(err, plan.initialPosition);
        DownloadFailure failure;
        const bool ok = RunDownload(
            link.road(), plan, CliLink::timing(),
            [&](int position) {
                if (bar)
                    drawBar(err, position);
            },
            &failure);
        if (bar)
            err.write("\n");
        if (ok) {
            CliOutput::line(out, QStringLiteral("下载成功！"));
            return 0;
        }
        const QString reason = failure.linkError.isEmpty()
                                   ? QStringLiteral("%1没有得到设备确认").arg(failure.command)
                                   : QStringLiteral("%1：%2").arg(failure.command, failure.linkError);
        return CliOutput::fail(err, QStringLiteral("下载失败！%1（第%2条命令）").arg(reason).arg(failure.index + 1));
    }
};

} // namespace

std::unique_ptr<CliCommand> MakeDownloadCommand()
{
    return std::make_unique<DownloadToUnitCommand>();
}
