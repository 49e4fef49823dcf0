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
std::unique_ptr<CliCommand> makeBatchCommand();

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
    commands.push_back(makeBatchCommand());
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

void StartCli(const QStringList& args, QIODevice& out, QIODevice& err, const CliCommand::Done& done)
{
    auto commands = AllCliCommands();
    if (args.isEmpty()) {
        printHelp(err, commands);
        done(2);
        return;
    }
    const QString name = args.first();
    if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printHelp(out, commands);
        done(0);
        return;
    }
    for (auto& c : commands) {
        if (c->name() == name) {
            // The command lives until it has told its end: a device command finishes from the event loop.
            std::shared_ptr<CliCommand> command(std::move(c));
            command->start(args.mid(1), out, err, [command, done](int code) { done(code); });
            return;
        }
    }
    done(CliOutput::fail(err, QStringLiteral("unknown command '%1' (try 'dtuconf-cli help')").arg(name), 2));
}
