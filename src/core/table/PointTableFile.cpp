// SPDX-License-Identifier: MIT
#include "PointTableFile.h"

#include "CsvReader.h"
#include "CsvWriter.h"
#include "PointTableColumns.h"
#include "PointTableRows.h"
#include "TextGridFile.h"
#include "XlsxReader.h"

#include "export/TextWorkbook.h"
#include "project/FileBytes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The context of this file's texts in the translation catalogue.
struct PointTableFileText
{
    Q_DECLARE_TR_FUNCTIONS(PointTableFile)
};

} // namespace

PointTableFormat pointTableFormatOf(const QString& path)
{
    // Only the part behind the last dot counts, in either case: "A.CSV" is Csv and "a.csv.xlsx" is
    // Xlsx. The file's content is not looked at.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return PointTableFormat::Csv;
    if (suffix == QLatin1String("xlsx"))
        return PointTableFormat::Xlsx;
    return PointTableFormat::Unknown;
}

QString unknownPointTableFormatText(const QString& path)
{
    return PointTableFileText::tr("“%1”不是变量表文件（请使用.csv或.xlsx）。").arg(FileBytes::displayName(path));
}

bool writePointTableFile(const QString& path, const VariableTable& table, QString* error)
{
    const TextGrid grid = pointTableGrid(table);
    switch (pointTableFormatOf(path)) {
    case PointTableFormat::Csv:
        // The error goes straight to writeAtomically(), while the workbook branch gets a bare
        // reason and has to build the message with the file's name itself.
        return FileBytes::writeAtomically(path, writeCsv(grid), error);
    case PointTableFormat::Xlsx: {
        QString reason;
        // The columns of numbers hold number cells, as a sheet program would (a number kept as text is marked
        // there as a fault).
        QList<int> numbers;
        // A PointColumn value doubles as the grid's column index, because the rows are laid out in
        // PointColumn order.
        for (int c = 0; c < PointTableColumns::Count; ++c) {
            if (PointTableColumns::holdsNumbers(PointColumn(c)))
                numbers << c;
        }
        if (writeWorkbook(path, grid, numbers, &reason))
            return true;
        if (error)
            *error = PointTableFileText::tr("无法导出变量表“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    // Leaves the switch for the shared refusal below; nothing has been written by then.
    case PointTableFormat::Unknown:
        break;
    }
    if (error)
        *error = unknownPointTableFormatText(path);
    return false;
}

bool importPointTableFile(const QString& path, const VariableTable* appendTo, PointTableImport* result, QString* error)
{
    // Settled before the file is opened, since the format also picks the parser; an unsupported
    // extension is refused without reading anything.
    const PointTableFormat format = pointTableFormatOf(path);
    if (format == PointTableFormat::Unknown) {
        if (error)
            *error = unknownPointTableFormatText(path);
        return false;
    }
    TextGrid grid;
    QString reason;
    if (!readTextGridFile(path, format == PointTableFormat::Csv ? readCsv : readXlsx, &grid, error, &reason)) {
        // An empty reason means the file could not be read and *error already holds the full
        // message. A filled one comes from the parser and still needs the file's name around it,
        // so a parser that refuses must give a reason.
        if (reason.isEmpty())
            return false;
        if (error)
            *error = PointTableFileText::tr("无法读取变量表“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    *result = importPointTable(grid, appendTo);
    // True even if the rows were refused: the caller has to ask result->accepted() before using
    // the records. On the false returns above *result is untouched.
    return true;
}

QString pointTableRefusalHeading(const QString& path)
{
    return PointTableFileText::tr("变量表“%1”有错误，没有导入任何变量：").arg(FileBytes::displayName(path));
}
