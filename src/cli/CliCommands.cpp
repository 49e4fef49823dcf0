#include "CliCommands.h"

#include "CliOutput.h"

// Add new commands here: one factory line each.
std::unique_ptr<CliCommand> MakeNewCommand();
std::unique_ptr<CliCommand> MakeConvertCommand();
std::unique_ptr<CliCommand> MakeShowCommand();
std::unique_ptr<CliCommand> MakeExportCommand();
std::unique_ptr<CliCommand> MakeCommandsCommand();
std::unique_ptr<CliCommand> MakeTableCommand();
std::unique_ptr<CliCommand> MakePortsCommand();
std::unique_ptr<CliCommand> MakeEnterConfigCommand();
std::unique_ptr<CliCommand> MakeDownloadCommand();
std::unique_ptr<CliCommand> MakeRebootCommand();
std::unique_ptr<CliCommand> MakeInfoCommand();
std::unique_ptr<CliCommand> MakeSignalCommand();

std::vector<std::unique_ptr<CliCommand>> AllCliCommands()
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(MakeNewCommand());
    commands.push_back(MakeConvertCommand());
    commands.push_back(MakeShowCommand());
    commands.push_back(MakeExportCommand());
    commands.push_back(MakeCommandsCommand());
    commands.push_back(MakeTableCommand());
    commands.push_back(MakePortsCommand());
    commands.push_back(MakeEnterConfigCommand());
    commands.push_back(MakeDownloadCommand());
    commands.push_back(MakeRebootCommand());
    commands.push_back(MakeInfoCommand());
    commands.push_back(MakeSignalCommand());
    return commands;
}

namespace {

void printHelp(QIODevice& device, const std::vector<std::unique_ptr<CliCommand>>& commands)
{
    CliOutput::line(device, QStringLiteral("usage: dtuconf-cli COMMAND [ARGS...]"));
    CliOutput::line(device, QString());
    for (const auto& c : commands)
        CliOutput::line(device, QStringLiteral("  %1\n      %2").arg(c->usage(), c->description()));
}

} // namespace

int RunCli(const QStringList& args, QIODevice& out, QIODevice& err)
{
    const auto commands = AllCliCommands();
    if (args.isEmpty()) {
        printHelp(err, commands);
        return 2;
    }
    const QString name = args.first();
    if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printHelp(out, commands);
        return 0;
    }
    for (const auto& c : commands) {
        if (c->name() == name)
            return c->execute(args.mid(1), out, err);
    }
    return CliOutput::fail(err, QStringLiteral("unknown command '%1' (try 'dtuconf-cli help')").arg(name), 2);
}
