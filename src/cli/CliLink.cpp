#include "CliLink.h"

#include "project/ProjectLoader.h"
#include "protocol/SettingsPageValues.h"

namespace {

ExchangeTiming g_timing = ExchangeTiming::standard();

// Removes "--name VALUE" from args; false when the value is missing.
bool takeOption(QStringList& args, const QString& name, QString* value, QString* error)
{
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return true;
    if (i + 1 >= args.size()) {
        *error = QStringLiteral("%1 needs a value").arg(name);
        return false;
    }
    *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool takeFlag(QStringList& args, const QStringList& names)
{
    bool found = false;
    for (const QString& name : names)
        found = args.removeAll(name) > 0 || found;
    return found;
}

} // namespace

QString CliLink::usage()
{
    return QStringLiteral("(--port DEV [--line-from FILE] | [--relay HOST[:PORT]] --id HEX --password HEX) "
                          "[--log FILE] [-v]");
}

ExchangeTiming CliLink::timing()
{
    return g_timing;
}
void CliLink::setTiming(const ExchangeTiming& timing)
{
    g_timing = timing;
}

bool CliLink::parse(QStringList& args, QString* error, const QString& lineFallbackFile)
{
    QString port;
    QString lineFrom;
    // --id alone also picks the relay road: its address then comes from DTUCONF_RELAY or the default.
    const bool relayGiven = args.contains(QStringLiteral("--relay")) || args.contains(QStringLiteral("--id"));
    m_verbose = takeFlag(args, {QStringLiteral("-v"), QStringLiteral("--verbose")});
    if (!takeOption(args, QStringLiteral("--port"), &port, error) ||
        !takeOption(args, QStringLiteral("--line-from"), &lineFrom, error) ||
        !takeOption(args, QStringLiteral("--relay"), &m_relayText, error) ||
        !takeOption(args, QStringLiteral("--id"), &m_id, error) ||
        !takeOption(args, QStringLiteral("--password"), &m_password, error) ||
        !takeOption(args, QStringLiteral("--log"), &m_logPath, error))
        return false;
    if (port.isEmpty() == !relayGiven) {
        *error = QStringLiteral("give either --port DEV or --relay HOST[:PORT] --id HEX --password HEX");
        return false;
    }
    // The environment keeps the password out of the process list, where other users can read arguments.
    if (m_password.isEmpty())
        m_password = qEnvironmentVariable("DTUCONF_RELAY_PASSWORD");
    m_relay = relayGiven;
    if (m_relay) {
        if (m_id.isEmpty() || m_password.isEmpty()) {
            *error = QStringLiteral("必须输入远程ID号和远程密码！ (--id, --password or DTUCONF_RELAY_PASSWORD)");
            return false;
        }
        return true;
    }
    m_line.portName = port;
    m_lineFile = lineFrom.isEmpty() ? lineFallbackFile : lineFrom;
    return true;
}

bool CliLink::loadLine(QString* error)
{
    if (m_relay || m_lineFile.isEmpty())
        return true;
    Project project;
    if (!LoadProject(m_lineFile, project, error))
        return false;
    setLineFrom(project.settings);
    return true;
}

void CliLink::setLineFrom(const CommSettings& settings)
{
    // The port opens as the window would open it after opening the file.
    const SettingsPageValues page = SettingsPageValues::afterOpen(settings);
    m_line.baudText = page.baudText;
    m_line.bitsText = page.bitsText;
    m_line.parityIndex = page.parityIndex;
    m_line.stopText = page.stopText;
    m_lineFile.clear();
}

bool CliLink::relayAddress(RelayAddress* address, QString* error) const
{
    return RelayAddress::resolve(m_relayText, address, error);
}
