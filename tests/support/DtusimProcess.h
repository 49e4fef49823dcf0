// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Runs tools/dtusim for one test: started with a log file and a timeout of its own, stopped when this
// object goes away.
class DtusimProcess
{
public:
    DtusimProcess();
    ~DtusimProcess();

    // Starts dtusim with the arguments plus --log and --timeout; waits (bounded) for its first line:
    // the pseudo-terminal path in serial mode, "127.0.0.1:PORT" in relay mode.
    bool start(const QStringList& arguments);
    // Serial, or the relay with the unit's remote ID and password, with the given faults; cliConnection() then holds
    // the dtuconf-cli options that reach it.
    bool startConnection(bool relay, const QStringList& faults, const QString& id, const QString& password);
    const QStringList& cliConnection() const { return m_cliConnection; }
    // Many units (--units FILE or --count N): each unit's log in a file of its own instead of --log.
    bool startFleet(const QStringList& arguments);
    // What one unit of a fleet received, exact bytes: relay units by their ID, serial units 1..n.
    QByteArray loggedBy(const QString& unit) const;
    // A folder of this run's, for the units file and the links of the pseudo-terminals.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Serial mode: the pseudo-terminal path. Relay mode: the listening port.
    QString ptyPath() const { return m_firstLine; }
    quint16 relayPort() const;
    // Every command the unit received, exact bytes.
    QByteArray logged() const;
    // Serial mode: what the unit received before a line the test sends it now, once the log shows that line (at
    // most timeoutMs): every byte sent before it has then been read. Empty optional when it never shows. The
    // line counts as a command received (answered ERROR): the last thing a test does with the unit.
    std::optional<QByteArray> loggedBeforeMarker(int timeoutMs = 10000) const;
    QString errorText() const { return m_error; }
    // Ends the simulator now, as a device unplugged.
    void stop();

    static QString binary();

private:
    bool launch(const QStringList& arguments);

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_firstLine;
    QString m_error;
    QStringList m_cliConnection;
};
