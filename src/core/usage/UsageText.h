// SPDX-License-Identifier: MIT
#pragma once

#include "DeclaredArgument.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The usage a program or a command prints for --help, and the reasons it gives for a command line its
// declaration refuses, written the same way for dtuconf and dtuconf-cli.
namespace UsageText {

// "-v" or "--verbose".
QString spelled(const QString& name);
// "-v, --verbose" or "--port <DEV>".
QString optionTerm(const QCommandLineOption& option);
// Every spelling of the options ("-v", "--verbose", "--port").
QStringList optionSpellings(const QList<QCommandLineOption>& options);

// "convert [选项] IN OUT": the name and the arguments, optional ones in brackets.
QString synopsis(const QString& name, bool hasOptions, const QList<DeclaredArgument>& arguments);
// "用法：PROGRAM SYNOPSIS", the description, then every argument and option with what it does.
QString usage(const QString& program, const QString& synopsis, const QString& description,
              const QList<DeclaredArgument>& arguments, const QList<QCommandLineOption>& options);
// Terms in one column, what they do beside them; a term too wide for the column gets a line of its own.
QString table(const QList<std::pair<QString, QString>>& rows);

// Why parser refused args (the program's name left out), parsed against options: an unknown option, a
// missing value, a value given to a switch.
QString parseFailure(const QCommandLineParser& parser, const QStringList& args,
                     const QList<QCommandLineOption>& options);
// Why the positional arguments do not match the declaration; empty when they do.
QString argumentsFailure(const QList<DeclaredArgument>& declared, const QStringList& given);
QString missingArgument(const QString& name);
// The extra words are not repeated: one may be a password typed in the wrong place.
QString tooManyArguments(qsizetype most, qsizetype given);

} // namespace UsageText
