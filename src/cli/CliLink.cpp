// SPDX-License-Identifier: MIT
#include "CliLink.h"

#include "CliOutput.h"

#include "link/RelayLogin.h"
#include "project/ProjectLoader.h"

namespace {

// Settles how a device command reaches its unit, by serial port or relay, and keeps the settings
// for it. For a command line read() comes first, since it picks the connection; useProjectLine()
// and loadLine() then complete the serial line and do nothing for a relay. serial() and relay()
// set up the same state without parsing. The timing is one value for the whole process, so
// setTiming() affects what later timing() calls return for every link.
ExchangeTiming g_timing = ExchangeTiming::standard();

} // namespace

QList<QCommandLineOption> CliLink::options()
{
    return {
        QCommandLineOption(QStringLiteral("port"), tr("走串口：设备所接的串口，例如 /dev/ttyUSB0"),
                           QStringLiteral("DEV")),
        QCommandLineOption(QStringLiteral("line-from"),
                           tr("串口参数取自这个项目（不给时 9600 8 N 1；download 取自 FILE）"), QStringLiteral("FILE")),
        QCommandLineOption(
            QStringLiteral("relay"),
            tr("走中继服务器：其地址（不给时取环境变量 DTUCONF_RELAY，再不然 127.0.0.1；端口默认 8585）"),
            QStringLiteral("HOST[:PORT]")),
        QCommandLineOption(QStringLiteral("id"), tr("走中继服务器：设备的远程ID号（十六进制数字）"),
                           QStringLiteral("HEX")),
        QCommandLineOption(
            QStringLiteral("password"),
            tr("远程密码（十六进制数字）；也可放在环境变量 DTUCONF_RELAY_PASSWORD 里，不出现在进程列表中"),
            QStringLiteral("HEX")),
        QCommandLineOption(QStringLiteral("log"), tr("通讯记录追加写入这个文件（UTF-8）"), QStringLiteral("FILE")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("verbose")},
                           tr("通讯记录同时写到标准错误（这时不画进度条）")),
    };
}

ExchangeTiming CliLink::timing()
{
    return g_timing;
}
void CliLink::setTiming(const ExchangeTiming& timing)
{
    g_timing = timing;
}

int CliLink::read(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& err)
{
    // --id alone also picks the relay connection: its address then comes from DTUCONF_RELAY or the default.
    m_relay = parsed.isSet(QStringLiteral("relay")) || parsed.isSet(QStringLiteral("id"));
    // Equal flags mean that both connections were given or neither: --port with --id makes both
    // sides true, no connection option makes both false.
    if (parsed.isSet(QStringLiteral("port")) == m_relay)
        return command.usageError(err,
                                  tr("须选一条路：--port（串口），或 --id 和 --password（中继服务器），不能两者都给"));
    m_verbose = parsed.isSet(QStringLiteral("verbose"));
    m_logPath = parsed.value(QStringLiteral("log"));
    if (!m_relay) {
        // Only names are stored here; the file behind --line-from is not opened until loadLine().
        m_line.portName = parsed.value(QStringLiteral("port"));
        m_lineFile = parsed.value(QStringLiteral("line-from"));
        return 0;
    }
    m_relayText = parsed.value(QStringLiteral("relay"));
    m_id = parsed.value(QStringLiteral("id"));
    // The environment keeps the password out of the process list, where other users can read arguments.
    m_password = parsed.isSet(QStringLiteral("password")) ? parsed.value(QStringLiteral("password"))
                                                          : qEnvironmentVariable("DTUCONF_RELAY_PASSWORD");
    // An empty value counts as missing: --password with an empty text is refused even if the
    // environment variable holds a password.
    if (m_id.isEmpty() || m_password.isEmpty())
        return CliOutput::fail(
            err, tr("必须输入远程ID号和远程密码！（--id 和 --password，或环境变量 DTUCONF_RELAY_PASSWORD）"),
            CliCommand::UsageExit);
    QString error;
    if (!checkRelayCredentials(m_id, m_password, &error))
        return CliOutput::fail(err, error, CliCommand::UsageExit);
    return 0;
}

void CliLink::useProjectLine(const CommSettings& settings)
{
    // With --line-from given, the line is left for loadLine() to set, so the project's own
    // settings do not replace it.
    if (!m_relay && m_lineFile.isEmpty())
        m_line = SerialLine::forProject(m_line.portName, settings);
}

// Also true when there is nothing to load; m_line then stays as read() or useProjectLine() left
// it. When the project cannot be loaded, m_line is unchanged.
bool CliLink::loadLine(QString* error)
{
    if (m_relay || m_lineFile.isEmpty())
        return true;
    Project project;
    if (!loadProject(m_lineFile, project, error))
        return false;
    // The port opens as the window opens it with this project.
    m_line = SerialLine::forProject(m_line.portName, project.settings);
    return true;
}

// m_relay keeps its initial false, so kind() reports Serial.
CliLink CliLink::serial(const QString& port, const CommSettings& projectSettings, const QString& logPath)
{
    CliLink link;
    link.m_line = SerialLine::forProject(port, projectSettings);
    link.m_logPath = logPath;
    return link;
}

CliLink CliLink::relay(const RelayAddress& address, const QString& id, const QString& password, const QString& logPath)
{
    CliLink link;
    link.m_relay = true;
    link.m_address = address;
    // m_relayText stays empty on this way, so without the flag relayAddress() would resolve that
    // text and ignore m_address.
    link.m_addressKnown = true;
    link.m_id = id;
    link.m_password = password;
    link.m_logPath = logPath;
    return link;
}

bool CliLink::relayAddress(RelayAddress* address, QString* error) const
{
    if (m_addressKnown) {
        *address = m_address;
        return true;
    }
    // The text of --relay is first examined here, so a malformed address passes read() and shows
    // up only as a failure of this call.
    return RelayAddress::resolve(m_relayText, address, error);
}
