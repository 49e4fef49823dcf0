#pragma once

#include "cli/CliCommands.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

// Runs dtuconf-cli in-process and collects what it printed.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    explicit CliRun(const QStringList& args)
    {
        QBuffer outBuffer(&out);
        QBuffer errBuffer(&err);
        outBuffer.open(QIODevice::WriteOnly);
        errBuffer.open(QIODevice::WriteOnly);
        exitCode = RunCli(args, outBuffer, errBuffer);
    }

    // A failure reports exactly one line on stderr.
    bool oneErrorLine() const { return err.endsWith('\n') && err.count('\n') == 1; }
};
