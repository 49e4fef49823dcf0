// SPDX-License-Identifier: MIT
#include "ReadOnlyFile.h"

#include <QFile>

// Writes the whole file first and only then drops its write bits, returning false if either step
// fails.
bool WriteReadOnlyFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}
