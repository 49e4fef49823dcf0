#include "CloudWorkbook.h"

#include "TextWorkbook.h"

#include <QDir>

bool writeCloudWorkbook(const QString& path, const CloudSheet& sheet, QString* error)
{
    QString reason;
    if (writeTextWorkbook(path, QList<QStringList>{sheet.header} + sheet.rows, &reason))
        return true;
    if (error)
        *error = QStringLiteral("无法导出云文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}
