#pragma once

#include "link/DeviceRoad.h"
#include "link/ExchangeTiming.h"
#include "link/RelayRoad.h"
#include "link/SerialLine.h"
#include "link/SerialRoad.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

// The road a device command of dtuconf-cli takes: `--port DEV` (line settings from `--line-from FILE`,
// else 9600 8 N 1) or `[--relay HOST[:PORT]] --id HEX --password HEX` (without --relay the address comes
// from DTUCONF_RELAY, else the default host).
class CliLink
{
public:
    static QString usage(); // the options, for the commands' usage lines

    // Takes the link options out of args and leaves the rest. A project file given as
    // lineFallbackFile supplies the line settings when --line-from is absent (download FILE).
    bool parse(QStringList& args, QString* error, const QString& lineFallbackFile = QString());
    // Opens the port, or connects to the relay and sends the login (bounded wait).
    bool open(QString* error);
    // parse, nothing else allowed, then open: for commands that take only the link options.
    // On false the reason is printed on err and *exitCode holds the command's exit code.
    bool setUp(const QStringList& arguments, const QString& usage, QIODevice& err, int* exitCode);
    DeviceRoad& road();
    Road kind() const { return m_relay ? Road::Relay : Road::Serial; }

    // The waits every device command uses; tests shorten them.
    static ExchangeTiming timing();
    static void setTiming(const ExchangeTiming& timing);

private:
    bool lineFromProject(const QString& path, QString* error);

    bool m_relay = false;
    SerialLine m_line;
    QString m_lineFile; // project file with the line settings
    QString m_relayText;
    QString m_id;
    QString m_password;
    std::unique_ptr<SerialRoad> m_serialRoad;
    std::unique_ptr<RelayRoad> m_relayRoad;
};
