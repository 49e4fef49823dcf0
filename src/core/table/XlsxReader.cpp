// SPDX-License-Identifier: MIT
#include "XlsxReader.h"

#include "XlsxArchive.h"
#include "XlsxParts.h"
#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct XlsxReaderText
{
    Q_DECLARE_TR_FUNCTIONS(XlsxReader)
};

} // namespace

// Each step needs the one before: the workbook and its relationships name the sheet and strings
// parts, and the strings must be loaded before the cells that index them. grid is written only by
// the last step, so a failure leaves it unchanged.
bool readXlsx(const QByteArray& bytes, TextGrid* grid, QString* error)
{
    if (bytes.size() > TextGridLimits::MaxFileBytes) {
        if (error)
            *error = XlsxReaderText::tr("文件太大（超过%1字节）。").arg(TextGridLimits::MaxFileBytes);
        return false;
    }
    XlsxArchive archive;
    if (!archive.open(bytes, error))
        return false;
    QByteArray workbook, rels;
    if (!archive.read(QStringLiteral("xl/workbook.xml"), &workbook, error) ||
        !archive.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &rels, error))
        return false;
    QString sheetPart, stringsPart;
    if (!XlsxParts::findParts(workbook, rels, &sheetPart, &stringsPart, error))
        return false;
    QStringList shared;
    // A strings part that is named but absent is no error in itself; readWorksheet refuses only a
    // cell that refers to a shared string.
    if (!stringsPart.isEmpty() && archive.contains(stringsPart)) {
        QByteArray strings;
        if (!archive.read(stringsPart, &strings, error) || !XlsxParts::readSharedStrings(strings, &shared, error))
            return false;
    }
    QByteArray sheet;
    return archive.read(sheetPart, &sheet, error) && XlsxParts::readWorksheet(sheet, shared, grid, error);
}
