// SPDX-License-Identifier: MIT
#include "CliCommand.h"

#include "CliOutput.h"

#include "usage/UsageText.h"

// Turns what a command declares into its usage text and its parsed command line. start() first
// rewrites former option names, then parses, answers --help, checks the positional arguments and
// only then calls run(). Each early exit hands done its code and returns, so run() alone carries
// the duty to call done on the remaining path. The wording comes from UsageText.
QList<QCommandLineOption> CliCommand::declaredOptions() const
{
    return options() << QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, tr("显示本命令的用法"));
}

QString CliCommand::synopsis() const
{
    // Asks options(), not declaredOptions(): the latter holds --help at least, so it would count
    // as non-empty for every command.
    return UsageText::synopsis(name(), !options().isEmpty(), arguments());
}

QString CliCommand::usage() const
{
    QString text =
        UsageText::usage(QStringLiteral("dtuconf-cli"), synopsis(), description(), arguments(), declaredOptions());
    if (const QString more = epilog(); !more.isEmpty())
        text += QLatin1Char('\n') + more;
    return text;
}

QStringList CliCommand::optionSpellings() const
{
    return UsageText::optionSpellings(declaredOptions());
}

int CliCommand::usageError(QIODevice& err, const QString& reason) const
{
    CliOutput::fail(err, reason, UsageExit);
    err.write("\n");
    err.write(usage().toUtf8());
    return UsageExit;
}

QString CliCommand::missingArgument(const QString& name)
{
    return UsageText::missingArgument(name);
}

QString CliCommand::tooManyArguments(qsizetype most, qsizetype given)
{
    return UsageText::tooManyArguments(most, given);
}

QStringList CliCommand::withDeclaredNames(QStringList args) const
{
    const QList<std::pair<QString, QString>> former = formerOptionNames();
    if (former.isEmpty())
        return args;
    for (QString& arg : args) {
        // What follows "--" is positional, so a file named like a former option must stay
        // untouched.
        if (arg == QLatin1String("--"))
            break;
        for (const auto& [old, current] : former) {
            const QString typed = UsageText::spelled(old);
            // The "=" in the prefix test keeps a longer option with the same beginning from
            // matching; a value such as "=5" is carried over by mid().
            if (arg == typed || arg.startsWith(typed + QLatin1Char('=')))
                arg = UsageText::spelled(current) + arg.mid(typed.size());
        }
    }
    return args;
}

void CliCommand::start(const QStringList& typedArgs, QIODevice& out, QIODevice& err, const Done& done)
{
    const QStringList args = withDeclaredNames(typedArgs);
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = declaredOptions();
    parser.addOptions(options);
    // parse() takes the first element for the program name and skips it, so one is put in front.
    if (!parser.parse(QStringList{QStringLiteral("dtuconf-cli")} + args))
        return done(usageError(err, UsageText::parseFailure(parser, args, options)));
    // Tested before the arguments, so --help works with required ones left out.
    if (parser.isSet(QStringLiteral("help"))) {
        out.write(usage().toUtf8());
        return done(0);
    }
    const QString wrongArguments = UsageText::argumentsFailure(arguments(), parser.positionalArguments());
    if (!wrongArguments.isEmpty())
        return done(usageError(err, wrongArguments));
    run(parser, out, err, done);
}
