// SPDX-License-Identifier: MIT
#include "RelayAddress.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// The context of this file's texts in the translation catalogue.
struct RelayAddressText
{
    Q_DECLARE_TR_FUNCTIONS(RelayAddress)
};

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
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        host = t.mid(1, close - 1);
        if (close > 0 && close + 1 < t.size() && t.at(close + 1) == QLatin1Char(':'))
            portText = t.mid(close + 2);
    } else if (t.count(QLatin1Char(':')) == 1) {
        host = t.section(QLatin1Char(':'), 0, 0);
        portText = t.section(QLatin1Char(':'), 1);
    }
    if (host.isEmpty()) {
        if (error)
            *error = RelayAddressText::tr("云服务器地址为空：%1").arg(text);
        return false;
    }
    quint16 port = defaultPort;
    if (!portText.isNull()) {
        bool ok = false;
        const uint value = portText.toUInt(&ok);
        if (!ok || value == 0 || value > 65535) {
            if (error)
                *error = RelayAddressText::tr("云服务器端口无效：%1").arg(portText);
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
