// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include "usage/DeclaredArgument.h"

#include <functional>
#include <utility>

using CliArgument = DeclaredArgument;

// One command of dtuconf-cli. A command declares its arguments and options once; from that declaration
// the base parses the command line with QCommandLineParser, answers --help with the command's usage,
// refuses an unknown option, a missing value, a missing or an extra argument with the reason and the
// usage (exit 2), and writes the usage `dtuconf-cli help COMMAND` shows. Output goes through the given
// devices so tests can run commands in-process.
class CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CliCommand)
public:
    using Done = std::function<void(int exitCode)>;
    static constexpr int UsageExit = 2;
    // SIGINT or SIGTERM stopped the run, as a shell reports an interrupted program.
    static constexpr int InterruptedExit = 130;

    virtual ~CliCommand() = default;

    virtual QString name() const = 0;
    virtual QString description() const = 0; // one line
    virtual QList<CliArgument> arguments() const { return {}; }
    virtual QList<QCommandLineOption> options() const { return {}; }
    // What the usage says after the options, lines ending in a line feed; empty for most commands.
    virtual QString epilog() const { return QString(); }
    // Earlier names of options, still accepted (old name → the declared one, both without dashes); the usage, the
    // manual page and the completion show the declared names only.
    virtual QList<std::pair<QString, QString>> formerOptionNames() const { return {}; }

    // "convert [选项] IN OUT": the name and the arguments, optional ones in brackets.
    QString synopsis() const;
    // The synopsis, the description, then every argument and option with what it does.
    QString usage() const;
    // Every option as typed ("-v", "--verbose", "--port"), --help included.
    QStringList optionSpellings() const;
    // options() and --help.
    QList<QCommandLineOption> declaredOptions() const;

    // Parses args (the command name left out) and runs the command; done is called with the exit code exactly once.
    void start(const QStringList& typedArgs, QIODevice& out, QIODevice& err, const Done& done);

    // A command line the declaration lets through but the command cannot accept (options that exclude each
    // other, a connection missing): the reason, then the usage on err; returns 2.
    int usageError(QIODevice& err, const QString& reason) const;
    static QString missingArgument(const QString& name);
    static QString tooManyArguments(qsizetype most, qsizetype given);
    // --json: the commands that can answer in JSON all spell it so.
    static QString jsonOption() { return QStringLiteral("json"); }

protected:
    // Runs a command line that matches the declaration: at once (execute) for the commands that only work
    // on files; those that talk to a unit override this and call done later, from the event loop.
    virtual void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done)
    {
        done(execute(parsed, out, err));
    }
    // The whole of a command that never waits for anything; returns the exit code.
    virtual int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err)
    {
        Q_UNUSED(parsed);
        Q_UNUSED(out);
        Q_UNUSED(err);
        return 70;
    }

private:
    // args with the former option names typed as the declared ones.
    QStringList withDeclaredNames(QStringList args) const;
};
