#pragma once

#include "cli/CliCommands.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs dtuconf-cli in-process and collects what it printed.
struct CliRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;

    explicit CliRun(const QStringList& args)
    {
        QBuffer outBuffer(&out);
        QBuffer errBuffer(&err);
        outBuffer.open(QIODevice::WriteOnly);
        errBuffer.open(QIODevice::WriteOnly);
        code = RunCli(args, outBuffer, errBuffer);
    }

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // A failure reports exactly one line on stderr.
    bool oneErrorLine() const { return err.endsWith('\n') && err.count('\n') == 1; }
};
