// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"

#include "link/ConnectionKind.h"
#include "link/ExchangeTiming.h"
#include "link/RelayAddress.h"
#include "link/SerialLine.h"
#include "project/CommSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIODevice>
#include <QList>
#include <QString>

// The options every device command of dtuconf-cli shares: the connection, `--port DEV` (line settings from
// `--line-from FILE`, else 9600 8 N 1) or `[--relay HOST[:PORT]] --id HEX --password HEX` (without --relay the
// address comes from DTUCONF_RELAY, else the default host), and the transcript: `--log FILE` (appended, UTF-8)
// and `-v` (copied to stderr).
class CliLink
{
    Q_DECLARE_TR_FUNCTIONS(CliLink)
public:
    static QList<QCommandLineOption> options();

    // Reads the shared options of a parsed command line: 0, or the exit code after the reason went to err
    // (a missing or doubled connection with the command's usage; a relay ID or password the login cannot carry,
    // refused before anything is sent).
    int read(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& err);
    // The line settings of the project a command has read already (download FILE), unless --line-from names
    // another project.
    void useProjectLine(const CommSettings& settings);
    // Reads the line settings from the project file --line-from names, if any.
    bool loadLine(QString* error);
    // The connection of one unit set up without a command line (a batch's row, checked beforehand): the port opened
    // with the project's line settings, or the relay with its login; the transcript appended to logPath if given.
    static CliLink serial(const QString& port, const CommSettings& projectSettings, const QString& logPath);
    static CliLink relay(const RelayAddress& address, const QString& id, const QString& password,
                         const QString& logPath);
    // The relay's address from --relay, DTUCONF_RELAY or the default.
    bool relayAddress(RelayAddress* address, QString* error) const;

    ConnectionKind kind() const { return m_relay ? ConnectionKind::Relay : ConnectionKind::Serial; }
    const SerialLine& line() const { return m_line; }
    const QString& id() const { return m_id; }
    const QString& password() const { return m_password; }
    const QString& logPath() const { return m_logPath; }
    bool verbose() const { return m_verbose; }

    // The waits every device command uses; tests shorten them.
    static ExchangeTiming timing();
    static void setTiming(const ExchangeTiming& timing);

private:
    bool m_relay = false;
    SerialLine m_line;
    QString m_lineFile; // project file with the line settings
    QString m_relayText;
    RelayAddress m_address;
    bool m_addressKnown = false; // resolved already (a batch's row): m_relayText is not read again
    QString m_id;
    QString m_password;
    QString m_logPath;
    bool m_verbose = false;
};
