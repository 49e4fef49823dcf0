// SPDX-License-Identifier: MIT
#include "SerialPortSystem.h"

#include <QCoreApplication>

namespace SerialPortSystem {

// Every user may open a COM port; Windows refuses access to one that another program has open.
QString permissionFailure(const QString& portName)
{
    return QCoreApplication::translate("SerialConnection", "串口被占用：%1").arg(portName);
}

// Windows takes port names in any case, and with or without the device namespace's prefix.
QString portKey(const QString& portName)
{
    const QString devicePrefix = QStringLiteral("\\\\.\\");
    QString name = portName.trimmed();
    if (name.startsWith(devicePrefix))
        name.remove(0, devicePrefix.size());
    return name.toUpper();
}

} // namespace SerialPortSystem
