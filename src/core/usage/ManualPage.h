// SPDX-License-Identifier: MIT
#pragma once

#include "DeclaredArgument.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A program's manual page, section 1, made from what the program declares (its arguments, options and
// commands) and written as man(7) source. The texts are used as they are, in the language installed when
// they were read.
struct ManualPage
{
    struct Command
    {
        QString synopsis; // "convert [options] IN OUT"
        QString description;
        QList<DeclaredArgument> arguments;
        QList<QCommandLineOption> options;
    };
    using Entry = std::pair<QString, QString>; // a term and what it means

    QString program;
    QString version;
    QString summary;         // the NAME line after the dash
    QStringList synopses;    // each after the program's name
    QStringList description; // paragraphs
    QList<DeclaredArgument> arguments;
    QList<QCommandLineOption> options;
    QString commandsNote; // a paragraph before the commands
    QList<Command> commands;
    QList<Entry> environment;
    QList<Entry> exitStatus;
    QStringList seeAlso; // "dtuconf-cli(1)"

    QString roff() const;
};
