#pragma once

#include "link/ExchangeTiming.h"
#include "link/RelayAddress.h"
#include "link/Road.h"
#include "link/SerialLine.h"
#include "project/CommSettings.h"

#include <QString>
#include <QStringList>

// The options every device command of dtuconf-cli shares: the road, `--port DEV` (line settings from
// `--line-from FILE`, else 9600 8 N 1) or `[--relay HOST[:PORT]] --id HEX --password HEX` (without --relay the
// address comes from DTUCONF_RELAY, else the default host), and the transcript: `--log FILE` (appended, UTF-8)
// and `-v` (copied to stderr).
class CliLink
{
public:
    static QString usage(); // the options, for the commands' usage lines

    // Takes the shared options out of args and leaves the rest. A project file given as lineFallbackFile
    // supplies the line settings when --line-from is absent (download FILE).
    bool parse(QStringList& args, QString* error, const QString& lineFallbackFile = QString());
    // Reads the line settings from the project file named by the options, if any.
    bool loadLine(QString* error);
    // The line settings of a project in memory instead (a project with settings given from elsewhere).
    void setLineFrom(const CommSettings& settings);
    // The relay's address from --relay, DTUCONF_RELAY or the default.
    bool relayAddress(RelayAddress* address, QString* error) const;

    Road kind() const { return m_relay ? Road::Relay : Road::Serial; }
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
    QString m_id;
    QString m_password;
    QString m_logPath;
    bool m_verbose = false;
};
