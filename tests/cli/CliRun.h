// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliCommands.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTestEventLoop>

// The dtuconf-cli the build made, for tests that run it as a process of its own.
inline QString cliBinary()
{
    return QStringLiteral(DTUCONF_BINARY_DIR "/src/dtuconf-cli");
}

// A finished device command lets go of its port once its objects are deleted: before the next one opens it.
inline void releasePort()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs dtuconf-cli in-process, with the test's event loop standing in for the program's, and collects what
// it printed.
struct CliRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;

    explicit CliRun(const QStringList& args, int timeoutSeconds = 120)
    {
        QBuffer outBuffer(&out);
        QBuffer errBuffer(&err);
        outBuffer.open(QIODevice::WriteOnly);
        errBuffer.open(QIODevice::WriteOnly);
        QTestEventLoop loop;
        bool done = false;
        startCli(args, outBuffer, errBuffer, [&](int exitCode) {
            code = exitCode;
            done = true;
            loop.exitLoop();
        });
        if (!done)
            loop.enterLoop(timeoutSeconds);
    }

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // A failure reports exactly one line on stderr.
    bool oneErrorLine() const { return err.endsWith('\n') && err.count('\n') == 1; }
    // The first line on stderr: the reason of a failure.
    QString reason() const { return errText().section(QLatin1Char('\n'), 0, 0); }
    // A wrong command line: the reason, then the command's usage after an empty line.
    bool usageFollows(const QString& command) const
    {
        return errText().section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("\n用法：dtuconf-cli ") + command);
    }
};
