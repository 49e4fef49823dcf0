// SPDX-License-Identifier: MIT
#include "CliCommands.h"

#include "CliOutput.h"

#include "ProductVersion.h"
#include "usage/UsageText.h"

#include <QCoreApplication>

// A new command: its factory declared here and pushed below, where the order is the order `help` lists.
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
std::unique_ptr<CliCommand> makeBatchCommand();
std::unique_ptr<CliCommand> makeDiffCommand();
std::unique_ptr<CliCommand> makeReportCommand();
std::unique_ptr<CliCommand> makePlcCommand();

// Builds fresh objects on each call and gives them to the caller, which is why startCli may move
// one out of its list. A factory declared above but not pushed here leaves its command unknown to
// both `help` and startCli.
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
    commands.push_back(makeBatchCommand());
    commands.push_back(makeDiffCommand());
    commands.push_back(makeReportCommand());
    commands.push_back(makePlcCommand());
    return commands;
}

// Describes these options for listing only; nothing here makes them work. startCli compares the
// version and help spellings itself and has no case for --lang, so as the first argument that one
// would end in unknownCommand.
QList<QCommandLineOption> cliGeneralOptions()
{
    return {
        QCommandLineOption(QStringLiteral("lang"),
                           QCoreApplication::translate(
                               "dtuconf-cli", "界面语言：中文或英文，可放在 -- 之前的任何位置；不给时随环境变量 "
                                              "LANGUAGE、LC_ALL、LC_MESSAGES、LANG"),
                           QStringLiteral("zh|en")),
        QCommandLineOption({QStringLiteral("V"), QStringLiteral("version")},
                           QCoreApplication::translate("dtuconf-cli", "显示版本")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("dtuconf-cli", "显示本用法")),
    };
}

namespace {

// The caller picks the device: out when help was asked for, err when the command line was empty,
// so that stdout stays empty on a usage error.
void printHelp(QIODevice& device, const std::vector<std::unique_ptr<CliCommand>>& commands)
{
    CliOutput::line(device, QCoreApplication::translate("dtuconf-cli", "用法：dtuconf-cli 命令 [选项] [参数]\n"
                                                                       "      dtuconf-cli help [命令]\n"
                                                                       "      dtuconf-cli --version"));
    CliOutput::line(device, QString());
    CliOutput::line(device, QCoreApplication::translate("dtuconf-cli", "命令："));
    // Both texts go into one arg() call, so a "%" followed by a digit in a synopsis is not taken
    // for a place to fill.
    for (const auto& c : commands)
        CliOutput::line(device, QStringLiteral("  %1\n      %2").arg(c->synopsis(), c->description()));
    CliOutput::line(device, QString());
    CliOutput::line(device, QCoreApplication::translate("dtuconf-cli", "选项："));
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption& option : cliGeneralOptions())
        rows.append({UsageText::optionTerm(option), option.description()});
    device.write(UsageText::table(rows).toUtf8());
    CliOutput::line(device, QString());
    CliOutput::line(device, QCoreApplication::translate("dtuconf-cli", "各命令的参数和选项：dtuconf-cli help 命令，"
                                                                       "或 dtuconf-cli 命令 --help。"));
}

// Exact, case-sensitive match. The pointer is borrowed from the list and is valid only while the
// list still owns the command; null when no name matches.
CliCommand* find(const std::vector<std::unique_ptr<CliCommand>>& commands, const QString& name)
{
    for (const auto& c : commands) {
        if (c->name() == name)
            return c.get();
    }
    return nullptr;
}

// A leading dash decides the wording: "--foo" is reported as an unknown option, "foo" as an
// unknown command. Both use the usage exit code.
int unknownCommand(QIODevice& err, const QString& name)
{
    const QString reason =
        name.startsWith(QLatin1Char('-'))
            ? QCoreApplication::translate("dtuconf-cli", "未知选项：%1（用法见 dtuconf-cli help）")
            : QCoreApplication::translate("dtuconf-cli", "未知命令：%1（命令列表见 dtuconf-cli help）");
    // The name is filled in after translation, since the lookup needs the text with its %1
    // unchanged.
    return CliOutput::fail(err, reason.arg(name), CliCommand::UsageExit);
}

} // namespace

void startCli(const QStringList& args, QIODevice& out, QIODevice& err, const CliCommand::Done& done)
{
    // Owned by this call: all commands are destroyed on return, except the one moved out below to
    // run.
    auto commands = allCliCommands();
    // Must come before args.first(), which requires a non-empty list.
    if (args.isEmpty()) {
        printHelp(err, commands);
        return done(CliCommand::UsageExit);
    }
    const QString name = args.first();
    // Only the first argument is compared, so "--version" after a command name goes to that
    // command's own parser.
    if (name == QLatin1String("--version") || name == QLatin1String("-V")) {
        CliOutput::line(out, QStringLiteral("dtuconf-cli ") + productVersion());
        return done(0);
    }
    if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
        if (args.size() == 1) {
            printHelp(out, commands);
            return done(0);
        }
        // The name is looked up before the surplus is checked, so `help foo bar` with an unknown
        // foo complains about foo.
        const CliCommand* command = find(commands, args.at(1));
        if (!command)
            return done(unknownCommand(err, args.at(1)));
        if (args.size() > 2)
            return done(CliOutput::fail(err, QCoreApplication::translate("dtuconf-cli", "help 只接受一个命令名"),
                                        CliCommand::UsageExit));
        out.write(command->usage().toUtf8());
        return done(0);
    }
    // Not const, because the match is moved out of the list; the loop returns right after, so the
    // emptied entry is never read.
    for (auto& c : commands) {
        if (c->name() == name) {
            // The command lives until it has reported its end: a device command finishes from the event loop.
            std::shared_ptr<CliCommand> command(std::move(c));
            // The callback holds the command alive for as long as a copy of it exists, as in the
            // m_done of a device run. It is a shared_ptr because std::function needs a copyable
            // callable. args.mid(1) drops the command name.
            command->start(args.mid(1), out, err, [command, done](int code) { done(code); });
            return;
        }
    }
    done(unknownCommand(err, name));
}
