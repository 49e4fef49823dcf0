// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "CommandLines.h"

#include "protocol/DownloadPlan.h"

#include <memory>

namespace {

// Shows what a download of a project would send, without needing a device. execute() settles the
// connection, loads the project and builds the plan, so a project that a download would refuse
// fails here before any output. The plan then goes out as raw bytes or, with --progress, as
// readable lines.
class CommandsCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CommandsCommand)
public:
    QString name() const override { return QStringLiteral("commands"); }
    QString description() const override { return tr("按顺序写出下载 FILE 时发送给设备的字节"); }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("FILE"), tr("项目（.cloudv22 或 .json）")}};
    }
    QList<QCommandLineOption> options() const override
    {
        return {
            QCommandLineOption(QStringLiteral("connection"),
                               tr("serial：经串口（默认）；relay：经中继服务器，不发送云平台通道和设备ID命令"),
                               QStringLiteral("serial|relay")),
            QCommandLineOption(QStringLiteral("progress"),
                               tr("每条命令一行：确认后进度条的位置、制表符、命令（UTF-8，CR 和 LF 写作 \\r、\\n），"
                                  "MQTT密码和设备密钥遮盖为 ******")),
            QCommandLineOption(QStringLiteral("show-secrets"), tr("与 --progress 一起：密码和密钥照原样显示"))};
    }

    // The first name of the pair is the former one, the second the option declared in options().
    QList<std::pair<QString, QString>> formerOptionNames() const override
    {
        return {{QStringLiteral("road"), QStringLiteral("connection")}};
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        ConnectionKind connection = ConnectionKind::Serial;
        // Empty when the option is absent, and Serial then stands. The isSet() test below lets
        // that case pass but refuses an empty value given explicitly.
        const QString connectionName = parsed.value(QStringLiteral("connection"));
        if (connectionName == QLatin1String("relay"))
            connection = ConnectionKind::Relay;
        else if (parsed.isSet(QStringLiteral("connection")) && connectionName != QLatin1String("serial"))
            return CliOutput::fail(err, tr("--connection 只能是 serial 或 relay，不是“%1”").arg(connectionName),
                                   UsageExit);
        QString error;
        Project project;
        // load() has printed the reason already, so only its exit code is passed on.
        if (const int code = CliProject::load(parsed.positionalArguments().first(), project, err))
            return code;
        DownloadPlan plan;
        if (!buildDownloadPlan(connection, project.settings, project.table, &plan, &error))
            return CliOutput::fail(err, error);
        // The raw form carries the real bytes, secrets included, with or without --show-secrets.
        // Nothing is added between the commands, so the output is exactly their bytes in order.
        if (!parsed.isSet(QStringLiteral("progress"))) {
            for (const PlannedCommand& c : plan.commands)
                out.write(c.text);
            return 0;
        }
        // The readable form is for people: it is built the same way from settings whose secrets are masked,
        // once the real commands were found sound.
        if (!parsed.isSet(QStringLiteral("show-secrets")) &&
            !CommandLines::maskedPlan(connection, project, &plan, &error))
            return CliOutput::fail(err, error);
        // With --show-secrets the plan is still the real one built above; otherwise maskedPlan()
        // has put the masked commands in it.
        for (const QString& line : CommandLines::progress(plan))
            CliOutput::line(out, line);
        return 0;
    }
};

} // namespace

// The class is local to this file, so other files can create the command only through this
// function.
std::unique_ptr<CliCommand> makeCommandsCommand()
{
    return std::make_unique<CommandsCommand>();
}
