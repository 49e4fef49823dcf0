// SPDX-License-Identifier: MIT
#include "PortAliases.h"

#include <QDir>
#include <QFile>

// Creates an ordinary empty file as the port and a symbolic link to it; if either step fails, the
// list is empty.
QStringList portAliases(const QString& folder)
{
    const QString port = QDir(folder).filePath(QStringLiteral("ttyS8"));
    const QString link = QDir(folder).filePath(QStringLiteral("by-id"));
    QFile device(port);
    if (!device.open(QIODevice::WriteOnly) || !QFile::link(port, link))
        return {};
    return {port, link};
}
