#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

// One command of dtuconf-cli. Output goes through the given devices so tests can run commands in-process.
class CliCommand
{
public:
    using Done = std::function<void(int exitCode)>;

    virtual ~CliCommand() = default;

    virtual QString name() const = 0;
    virtual QString usage() const = 0;       // e.g. "convert IN OUT"
    virtual QString description() const = 0; // one line

    // Runs the command; done is told the exit code (0 on success) exactly once: at once for the commands
    // that only work on files, later, from the event loop, for those that talk to a unit (they override
    // this). args excludes the command name.
    virtual void start(const QStringList& args, QIODevice& out, QIODevice& err, const Done& done)
    {
        done(execute(args, out, err));
    }

protected:
    // The whole of a command that never waits for anything; returns the exit code. A command that overrides
    // start() instead has none.
    virtual int execute(const QStringList& args, QIODevice& out, QIODevice& err)
    {
        Q_UNUSED(args);
        Q_UNUSED(out);
        Q_UNUSED(err);
        return 70;
    }
};
