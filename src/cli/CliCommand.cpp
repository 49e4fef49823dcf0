#include "CliCommand.h"

#include "CliOutput.h"

namespace {

QString spelled(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "-v, --verbose" or "--port <DEV>".
QString optionTerm(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << spelled(name);
    QString term = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        term += QStringLiteral(" <%1>").arg(option.valueName());
    return term;
}

// Terms in one column, what they do beside them; a term too wide for the column gets a line of its own.
void appendTable(QString& text, const QList<std::pair<QString, QString>>& rows)
{
    constexpr qsizetype widest = 28;
    qsizetype column = 0;
    for (const auto& [term, description] : rows) {
        if (term.size() <= widest)
            column = std::max(column, term.size());
    }
    for (const auto& [term, description] : rows) {
        text += QStringLiteral("  ") + term;
        if (term.size() > column)
            text += QLatin1Char('\n') + QString(column + 2, QLatin1Char(' '));
        else
            text += QString(column - term.size(), QLatin1Char(' '));
        text += QStringLiteral("  ") + description + QLatin1Char('\n');
    }
}

} // namespace

QList<QCommandLineOption> CliCommand::declaredOptions() const
{
    return options() << QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, tr("显示本命令的用法"));
}

QString CliCommand::synopsis() const
{
    QString text = name();
    if (!options().isEmpty())
        text += QLatin1Char(' ') + tr("[选项]");
    for (const CliArgument& argument : arguments())
        text += QLatin1Char(' ') + (argument.optional ? QStringLiteral("[%1]").arg(argument.name) : argument.name);
    return text;
}

QString CliCommand::usage() const
{
    QString text = tr("用法：dtuconf-cli %1").arg(synopsis()) + QLatin1Char('\n') + description() + QLatin1Char('\n');
    QList<std::pair<QString, QString>> rows;
    for (const CliArgument& argument : arguments())
        rows.append({argument.name, argument.description});
    if (!rows.isEmpty()) {
        text += QLatin1Char('\n') + tr("参数：") + QLatin1Char('\n');
        appendTable(text, rows);
    }
    rows.clear();
    for (const QCommandLineOption& option : declaredOptions())
        rows.append({optionTerm(option), option.description()});
    text += QLatin1Char('\n') + tr("选项：") + QLatin1Char('\n');
    appendTable(text, rows);
    if (const QString more = epilog(); !more.isEmpty())
        text += QLatin1Char('\n') + more;
    return text;
}

QStringList CliCommand::optionSpellings() const
{
    QStringList spellings;
    for (const QCommandLineOption& option : declaredOptions()) {
        for (const QString& name : option.names())
            spellings << spelled(name);
    }
    return spellings;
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
    return tr("缺少参数：%1").arg(name);
}

// The extra words are not repeated: one may be a password typed in the wrong place.
QString CliCommand::tooManyArguments(qsizetype most, qsizetype given)
{
    return tr("参数太多：最多 %1 个，给了 %2 个").arg(most).arg(given);
}

QString CliCommand::parseFailure(const QCommandLineParser& parser, const QStringList& args) const
{
    QStringList unknown;
    for (const QString& name : parser.unknownOptionNames())
        unknown << spelled(name);
    if (!unknown.isEmpty())
        return tr("未知选项：%1").arg(unknown.join(QStringLiteral("、")));
    // The parser's other refusals: no value after the last option, or a value given to a switch.
    for (const QCommandLineOption& option : declaredOptions()) {
        const bool takesValue = !option.valueName().isEmpty();
        for (const QString& name : option.names()) {
            const QString typed = spelled(name);
            if (takesValue && !args.isEmpty() && args.last() == typed)
                return tr("选项 %1 缺少值").arg(typed);
            for (const QString& a : args) {
                if (!takesValue && a.startsWith(typed + QLatin1Char('=')))
                    return tr("选项 %1 不带值").arg(typed);
            }
        }
    }
    return parser.errorText();
}

void CliCommand::start(const QStringList& args, QIODevice& out, QIODevice& err, const Done& done)
{
    QCommandLineParser parser;
    parser.addOptions(declaredOptions());
    if (!parser.parse(QStringList{QStringLiteral("dtuconf-cli")} + args))
        return done(usageError(err, parseFailure(parser, args)));
    if (parser.isSet(QStringLiteral("help"))) {
        out.write(usage().toUtf8());
        return done(0);
    }
    const QList<CliArgument> declared = arguments();
    const QStringList given = parser.positionalArguments();
    for (qsizetype i = given.size(); i < declared.size(); ++i) {
        if (!declared.at(i).optional)
            return done(usageError(err, missingArgument(declared.at(i).name)));
    }
    if (given.size() > declared.size())
        return done(usageError(err, tooManyArguments(declared.size(), given.size())));
    run(parser, out, err, done);
}
