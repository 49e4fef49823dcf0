#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"
#include "CommandLines.h"

#include "protocol/DownloadPlan.h"

#include <memory>

namespace {

struct CommandsArgs
{
    QString file;
    Road road = Road::Serial;
    bool progress = false;
    bool showSecrets = false;
};

// Accepts FILE, --road serial|relay (or --road=...), --progress and --show-secrets in any order.
bool parseArgs(const QStringList& args, CommandsArgs* parsed, QString* error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        QString road;
        if (a == QLatin1String("--progress")) {
            parsed->progress = true;
            continue;
        }
        if (a == QLatin1String("--show-secrets")) {
            parsed->showSecrets = true;
            continue;
        }
        if (a == QLatin1String("--road")) {
            if (++i >= args.size()) {
                *error = QStringLiteral("--road needs serial or relay");
                return false;
            }
            road = args.at(i);
        } else if (a.startsWith(QLatin1String("--road="))) {
            road = a.mid(7);
        } else if (a.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unknown option '%1'").arg(a);
            return false;
        } else if (parsed->file.isEmpty()) {
            parsed->file = a;
            continue;
        } else {
            *error = QStringLiteral("more than one FILE given");
            return false;
        }
        if (road == QLatin1String("serial")) {
            parsed->road = Road::Serial;
        } else if (road == QLatin1String("relay")) {
            parsed->road = Road::Relay;
        } else {
            *error = QStringLiteral("--road must be serial or relay, not '%1'").arg(road);
            return false;
        }
    }
    if (parsed->file.isEmpty()) {
        *error = QStringLiteral("no FILE given");
        return false;
    }
    return true;
}

class CommandsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("commands"); }
    QString usage() const override
    {
        return QStringLiteral("commands FILE [--road serial|relay] [--progress [--show-secrets]]");
    }
    QString description() const override
    {
        return QStringLiteral("write the exact bytes a download of FILE sends, in order (serial road by default); "
                              "--progress: one line per command with the progress position, the MQTT password "
                              "and the device key masked unless --show-secrets is given");
    }

    int execute(const QStringList& args, QIODevice& out, QIODevice& err) override
    {
        CommandsArgs parsed;
        QString error;
        if (!parseArgs(args, &parsed, &error))
            return CliOutput::fail(err, error + QStringLiteral("; usage: dtuconf-cli ") + usage(), 2);
        Project project;
        if (const int code = CliProject::load(parsed.file, project, err))
            return code;
        DownloadPlan plan;
        const SettingsPageValues page = SettingsPageValues::afterOpen(project.settings);
        if (!BuildDownloadPlan(parsed.road, project.settings, page, project.table, &plan, &error))
            return CliOutput::fail(err, error);
        if (!parsed.progress) {
            for (const DownloadCommand& c : plan.commands)
                out.write(c.text);
            return 0;
        }
        // The readable form is for people: it is built the same way from settings whose secrets are masked,
        // once the real commands were found sound.
        if (!parsed.showSecrets && !CommandLines::maskedPlan(parsed.road, project, &plan, &error))
            return CliOutput::fail(err, error);
        for (const QString& line : CommandLines::progress(plan))
            CliOutput::line(out, line);
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> MakeCommandsCommand()
{
    return std::make_unique<CommandsCommand>();
}
