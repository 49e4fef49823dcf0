// SPDX-License-Identifier: MIT
#include "SerialPortSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace SerialPortSystem {

// The port layer reports a port that another program holds (its lock file, or the device opened for exclusive
// use) and one the user may not open alike; the device node's own permissions distinguish the two.
QString permissionFailure(const QString& portName)
{
    // A name without a folder is one in /dev, as the port layer reads it.
    const QString node = portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    if (::access(QFile::encodeName(node).constData(), R_OK | W_OK) == 0)
        return QCoreApplication::translate("SerialConnection", "串口被占用：%1").arg(portName);
    const QString group = QFileInfo(node).group();
    if (group.isEmpty() || group == QLatin1String("root"))
        return QCoreApplication::translate("SerialConnection", "没有权限打开串口：%1").arg(portName);
    return QCoreApplication::translate("SerialConnection", "没有权限打开串口：%1（须是 %2 组的成员）")
        .arg(portName, group);
}

QString portKey(const QString& portName)
{
    const QFileInfo info(portName);
    return info.exists() ? info.canonicalFilePath() : portName;
}

} // namespace SerialPortSystem
