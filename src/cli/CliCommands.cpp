#include "CliCommands.h"

#include "CliOutput.h"

// Add new commands here: one factory line each.
std::unique_ptr<CliCommand> makeNewCommand();
std::unique_ptr<CliCommand> makeConvertCommand();
std::unique_ptr<CliCommand> makeShowCommand();
std::unique_ptr<CliCommand> makeExportCommand();
std::unique_ptr<CliCommand> makeCommandsCommand();
std::unique_ptr<CliCommand> makeTableCommand();
std::unique_ptr<CliCommand> makePortsCommand();
std::unique_ptr<CliCommand> makeEnterConfigCommand();
std::unique_ptr<CliCommand> makeDownloadCommand();
std::unique_ptr<CliCommand> makeRebootCommand();
std::unique_ptr<CliCommand> makeInfoCommand();
std::unique_ptr<CliCommand> makeSignalCommand();

std::vector<std::unique_ptr<CliCommand>> allCliCommands()
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(makeNewCommand());
    commands.push_back(makeConvertCommand());
    commands.push_back(makeShowCommand());
    commands.push_back(makeExportCommand());
    commands.push_back(makeCommandsCommand());
    commands.push_back(makeTableCommand());
    commands.push_back(makePortsCommand());
    commands.push_back(makeEnterConfigCommand());
    commands.push_back(makeDownloadCommand());
    commands.push_back(makeRebootCommand());
    commands.push_back(makeInfoCommand());
    commands.push_back(makeSignalCommand());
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

void startCli(const QStringList& args, QIODevice& out, QIODevice& err, const CliCommand::Done& done)
{
    auto commands = allCliCommands();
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
