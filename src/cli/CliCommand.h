#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// One command of dtuconf-cli. Output goes through the given devices so tests can run commands in-process.
class CliCommand
{
public:
    virtual ~CliCommand() = default;

    virtual QString name() const = 0;
    virtual QString usage() const = 0;       // e.g. "convert IN OUT"
    virtual QString description() const = 0; // one line
    // args excludes the command name. Returns the process exit code (0 on success).
    virtual int execute(const QStringList& args, QIODevice& out, QIODevice& err) = 0;
};
