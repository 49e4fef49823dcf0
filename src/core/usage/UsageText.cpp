// SPDX-License-Identifier: MIT
#include "UsageText.h"

#include <QCoreApplication>

#include <algorithm>

namespace UsageText {

// The length of the name alone picks the dashes: "v" becomes "-v" and "verbose" becomes
// "--verbose". Help texts and failure messages both go through here, and parseFailure() compares
// the typed words with the result, so a change here also changes what it recognises.
QString spelled(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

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

QStringList optionSpellings(const QList<QCommandLineOption>& options)
{
    // The spellings are flattened in the order the options and their names were declared; repeated
    // names are not removed.
    QStringList spellings;
    for (const QCommandLineOption& option : options) {
        for (const QString& name : option.names())
            spellings << spelled(name);
    }
    return spellings;
}

QString synopsis(const QString& name, bool hasOptions, const QList<DeclaredArgument>& arguments)
{
    QString text = name;
    if (hasOptions)
        text += QLatin1Char(' ') + QCoreApplication::translate("UsageText", "[选项]");
    for (const DeclaredArgument& argument : arguments)
        text += QLatin1Char(' ') + (argument.optional ? QStringLiteral("[%1]").arg(argument.name) : argument.name);
    return text;
}

QString table(const QList<std::pair<QString, QString>>& rows)
{
    // Only terms of up to 28 characters set the column, so one long term cannot push every
    // description to the right.
    constexpr qsizetype widest = 28;
    qsizetype column = 0;
    // Terms of 5, 12 and 40 characters give a column of 12. When every term is wider than the
    // limit the column stays 0 and each description goes on the next line.
    for (const auto& [term, description] : rows) {
        if (term.size() <= widest)
            column = std::max(column, term.size());
    }
    QString text;
    for (const auto& [term, description] : rows) {
        text += QStringLiteral("  ") + term;
        // Only a term over the limit can be longer than the column. The new line is padded by the
        // column plus the two characters of indent, so with a column of 12 a description starts
        // after 16 characters on either path.
        if (term.size() > column)
            text += QLatin1Char('\n') + QString(column + 2, QLatin1Char(' '));
        else
            text += QString(column - term.size(), QLatin1Char(' '));
        text += QStringLiteral("  ") + description + QLatin1Char('\n');
    }
    return text;
}

QString usage(const QString& program, const QString& synopsis, const QString& description,
              const QList<DeclaredArgument>& arguments, const QList<QCommandLineOption>& options)
{
    QString text = QCoreApplication::translate("UsageText", "用法：%1").arg(program + QLatin1Char(' ') + synopsis) +
                   QLatin1Char('\n') + description + QLatin1Char('\n');
    // The rows are collected separately for arguments and options, so each table gets a column
    // width of its own. An empty list drops its heading too.
    QList<std::pair<QString, QString>> rows;
    for (const DeclaredArgument& argument : arguments)
        rows.append({argument.name, argument.description});
    if (!rows.isEmpty())
        text +=
            QLatin1Char('\n') + QCoreApplication::translate("UsageText", "参数：") + QLatin1Char('\n') + table(rows);
    rows.clear();
    for (const QCommandLineOption& option : options)
        rows.append({optionTerm(option), option.description()});
    if (!rows.isEmpty())
        text +=
            QLatin1Char('\n') + QCoreApplication::translate("UsageText", "选项：") + QLatin1Char('\n') + table(rows);
    return text;
}

// The parser must already have parsed args, as its unknown names are read first. After that the
// options are tried in declared order, so with several mistakes the message names the first match
// in that order, not the first one typed.
QString parseFailure(const QCommandLineParser& parser, const QStringList& args,
                     const QList<QCommandLineOption>& options)
{
    QStringList unknown;
    for (const QString& name : parser.unknownOptionNames())
        unknown << spelled(name);
    if (!unknown.isEmpty())
        return QCoreApplication::translate("UsageText", "未知选项：%1").arg(unknown.join(QStringLiteral("、")));
    // The parser's other refusals: no value after the last option, or a value given to a switch.
    for (const QCommandLineOption& option : options) {
        const bool takesValue = !option.valueName().isEmpty();
        for (const QString& name : option.names()) {
            const QString typed = spelled(name);
            // Only the last word can lack its value: anywhere earlier the parser takes the
            // following word as the value.
            if (takesValue && !args.isEmpty() && args.last() == typed)
                return QCoreApplication::translate("UsageText", "选项 %1 缺少值").arg(typed);
            for (const QString& a : args) {
                // The "=" belongs to the comparison: "--verbose=1" matches the switch "verbose",
                // while "--verbose-all=1" does not.
                if (!takesValue && a.startsWith(typed + QLatin1Char('=')))
                    return QCoreApplication::translate("UsageText", "选项 %1 不带值").arg(typed);
            }
        }
    }
    return parser.errorText();
}

QString argumentsFailure(const QList<DeclaredArgument>& declared, const QStringList& given)
{
    // Words fill the declaration by position, so the check starts at the first argument left
    // without one. For IN OUT [MODE], one word reports OUT as missing and two words pass; with
    // more words than arguments the loop does not run.
    for (qsizetype i = given.size(); i < declared.size(); ++i) {
        if (!declared.at(i).optional)
            return missingArgument(declared.at(i).name);
    }
    if (given.size() > declared.size())
        return tooManyArguments(declared.size(), given.size());
    return {};
}

QString missingArgument(const QString& name)
{
    return QCoreApplication::translate("UsageText", "缺少参数：%1").arg(name);
}

QString tooManyArguments(qsizetype most, qsizetype given)
{
    return QCoreApplication::translate("UsageText", "参数太多：最多 %1 个，给了 %2 个").arg(most).arg(given);
}

} // namespace UsageText
