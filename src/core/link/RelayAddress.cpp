// SPDX-License-Identifier: MIT
#include "RelayAddress.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QtGlobal>

namespace {

// The context of this file's texts in the translation catalogue.
struct RelayAddressText
{
    Q_DECLARE_TR_FUNCTIONS(RelayAddress)
};

// What a host name or an IP address with a port is written with: letters, digits, "-", "." and "_", the colons
// and brackets of an IPv6 address and the "%" of its zone. Anything else (a blank, "/", a scheme such as
// "http://") makes no server the relay can be reached at.
bool plausibleText(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isLetterOrNumber() && !QStringLiteral("-._:%[]").contains(c))
            return false;
    }
    return true;
}

// Colons and brackets belong to an IPv6 address only ("name:80:90" is no address).
bool plausibleHost(const QString& host)
{
    if (host.contains(QLatin1Char('[')) || host.contains(QLatin1Char(']')))
        return false;
    return !host.contains(QLatin1Char(':')) || QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
}

QString invalidHostText(const QString& text)
{
    return RelayAddressText::tr("中继服务器地址无效：%1（只填主机名或IP地址，可加“:端口”，不带“http://”或路径）")
        .arg(text);
}

} // namespace

QString RelayAddress::defaultHost()
{
    return QStringLiteral("127.0.0.1");
}

bool RelayAddress::parse(const QString& text, RelayAddress* address, QString* error)
{
    const QString t = text.trimmed();
    QString host = t;
    QString portText;
    bool hasPort = false;
    bool wellFormed = plausibleText(t);
    if (t.startsWith(QLatin1Char('['))) {
        // "[IPv6]" or "[IPv6]:PORT"
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        host = close > 0 ? t.mid(1, close - 1) : t.mid(1);
        const QString rest = close > 0 ? t.mid(close + 1) : QString();
        wellFormed = wellFormed && close > 0 && (rest.isEmpty() || rest.startsWith(QLatin1Char(':')));
        hasPort = !rest.isEmpty();
        portText = rest.mid(1);
    } else if (t.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        host = t.left(colon);
        portText = t.mid(colon + 1);
        hasPort = true;
    }
    if (!wellFormed) {
        if (error)
            *error = invalidHostText(text);
        return false;
    }
    if (host.isEmpty()) {
        if (error)
            *error = t.isEmpty() ? RelayAddressText::tr("中继服务器地址为空。")
                                 : RelayAddressText::tr("中继服务器地址为空：%1").arg(text);
        return false;
    }
    if (!plausibleHost(host)) {
        if (error)
            *error = invalidHostText(text);
        return false;
    }
    quint16 port = defaultPort;
    if (hasPort) {
        bool ok = false;
        const uint value = portText.toUInt(&ok);
        QString reason;
        if (portText.isEmpty())
            reason = RelayAddressText::tr("中继服务器端口为空：%1（冒号后应为1-65535的数字）").arg(text);
        else if (!ok)
            reason = RelayAddressText::tr("中继服务器端口无效：%1（应为1-65535的数字）").arg(portText);
        else if (value == 0 || value > 65535)
            reason = RelayAddressText::tr("中继服务器端口无效：%1（超出1-65535）").arg(portText);
        if (!reason.isEmpty()) {
            if (error)
                *error = reason;
            return false;
        }
        port = quint16(value);
    }
    address->host = host;
    address->port = port;
    return true;
}

bool RelayAddress::resolve(const QString& commandLineValue, RelayAddress* address, QString* error)
{
    if (!commandLineValue.isEmpty())
        return parse(commandLineValue, address, error);
    const QString fromEnvironment = qEnvironmentVariable("DTUCONF_RELAY");
    if (!fromEnvironment.isEmpty())
        return parse(fromEnvironment, address, error);
    address->host = defaultHost();
    address->port = defaultPort;
    return true;
}

QString RelayAddress::text() const
{
    const QString h = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1:%2").arg(h).arg(port);
}
