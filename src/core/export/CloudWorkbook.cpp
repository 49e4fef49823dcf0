// SPDX-License-Identifier: MIT
#include "CloudWorkbook.h"

#include "TextWorkbook.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The context of this file's texts in the translation catalogue.
struct CloudWorkbookText
{
    Q_DECLARE_TR_FUNCTIONS(CloudWorkbook)
};

} // namespace

bool writeCloudWorkbook(const QString& path, const CloudSheet& sheet, QString* error)
{
    QString reason;
    if (writeTextWorkbook(path, QList<QStringList>{sheet.header} + sheet.rows, &reason))
        return true;
    if (error)
        *error = CloudWorkbookText::tr("无法导出云文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}
