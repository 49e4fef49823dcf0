#include "CliLink.h"

#include "CliOutput.h"

#include "project/ProjectLoader.h"
#include "protocol/SettingsPageValues.h"

#include <QEventLoop>
#include <QTimer>

namespace {

ExchangeTiming g_timing = ExchangeTiming::standard();
constexpr int ConnectTimeoutMs = 15000;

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

} // namespace

QString CliLink::usage()
{
    return QStringLiteral("(--port DEV [--line-from FILE] | [--relay HOST[:PORT]] --id HEX --password HEX)");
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
    if (!takeOption(args, QStringLiteral("--port"), &port, error) ||
        !takeOption(args, QStringLiteral("--line-from"), &lineFrom, error) ||
        !takeOption(args, QStringLiteral("--relay"), &m_relayText, error) ||
        !takeOption(args, QStringLiteral("--id"), &m_id, error) ||
        !takeOption(args, QStringLiteral("--password"), &m_password, error))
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

bool CliLink::lineFromProject(const QString& path, QString* error)
{
    Project project;
    if (!LoadProject(path, project, error))
        return false;
    // The port opens as the window would open it after opening the file.
    const SettingsPageValues page = SettingsPageValues::afterOpen(project.settings);
    m_line.baudText = page.baudText;
    m_line.bitsText = page.bitsText;
    m_line.parityIndex = page.parityIndex;
    m_line.stopText = page.stopText;
    return true;
}

bool CliLink::setUp(const QStringList& arguments, const QString& usage, QIODevice& err, int* exitCode)
{
    QStringList args = arguments;
    QString error;
    if (!parse(args, &error)) {
        *exitCode = CliOutput::fail(err, error, 2);
        return false;
    }
    if (!args.isEmpty()) {
        *exitCode = CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage, 2);
        return false;
    }
    if (!open(&error)) {
        *exitCode = CliOutput::fail(err, error);
        return false;
    }
    return true;
}

bool CliLink::open(QString* error)
{
    if (!m_relay) {
        if (!m_lineFile.isEmpty() && !lineFromProject(m_lineFile, error))
            return false;
        m_serialRoad = std::make_unique<SerialRoad>();
        return m_serialRoad->open(m_line, error);
    }
    RelayAddress address;
    if (!RelayAddress::resolve(m_relayText, &address, error))
        return false;
    m_relayRoad = std::make_unique<RelayRoad>();
    if (!m_relayRoad->connectTo(address, m_id, m_password, error))
        return false;
    QEventLoop loop;
    QString fault;
    QObject::connect(m_relayRoad.get(), &RelayRoad::connected, &loop, &QEventLoop::quit);
    QObject::connect(m_relayRoad.get(), &RelayRoad::faulted, &loop, [&](const QString& message) {
        fault = message;
        loop.quit();
    });
    QTimer::singleShot(ConnectTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (m_relayRoad->isConnected())
        return true;
    *error = QStringLiteral("云服务器 %1 连接失败：%2")
                 .arg(address.text(), fault.isEmpty() ? QStringLiteral("超时") : fault);
    m_relayRoad->disconnectFromRelay();
    return false;
}

DeviceRoad& CliLink::road()
{
    if (m_relayRoad)
        return *m_relayRoad;
    return *m_serialRoad;
}
