// SPDX-License-Identifier: MIT
#include "VariableClipboard.h"

#include "CsvReader.h"
#include "CsvWriter.h"
#include "PointTableColumns.h"
#include "PointTableImport.h"
#include "PointTableRows.h"

#include "project/VariableRow.h"

#include <algorithm>

namespace {

// A header row names only columns: a data row always holds an address, which is no column's name.
bool isHeader(const QStringList& row)
{
    bool named = false;
    for (const QString& cell : row) {
        // Blank cells neither make nor spoil a header, so a header row with empty cells in it
        // still counts as one.
        if (cell.trimmed().isEmpty())
            continue;
        PointColumn column;
        if (!PointTableColumns::find(cell, &column))
            return false;
        named = true;
    }
    return named;
}

// The columns in the order of their PointColumn values, which is also the order given to pasted
// cells that come without a header.
QStringList pointTableHeader()
{
    QStringList header;
    for (int c = 0; c < PointTableColumns::Count; ++c)
        header << PointTableColumns::header(PointColumn(c));
    return header;
}

} // namespace

namespace VariableClipboard {

QString copyRows(const VariableTable& table, const QList<int>& rows)
{
    TextGrid grid;
    grid.reserve(rows.size() + 1);
    grid << pointTableHeader();
    for (int row : rows)
        grid << pointTableRow(table.slot(row));
    return writeTabSeparated(grid);
}

QString copyCells(const VariableTable& table, const QList<int>& rows, const QList<int>& columns)
{
    TextGrid grid;
    grid.reserve(rows.size());
    for (int row : rows) {
        const QStringList texts = fillVariableRow(table.slot(row));
        QStringList cells;
        // value() gives an empty text for an index outside the list, so each line keeps one cell
        // per requested column.
        for (int column : columns)
            cells << texts.value(column);
        grid << cells;
    }
    return writeTabSeparated(grid);
}

Rows readRows(const QString& text, const VariableTable& table)
{
    Rows result;
    TextGrid grid;
    QString error;
    if (!readTabSeparated(text, &grid, &error)) {
        result.problems << error;
        return result;
    }
    // Blank rows above the table are passed over when looking for the header, but they stay in the
    // grid handed to the import.
    const auto first =
        std::find_if(grid.cbegin(), grid.cend(), [](const QStringList& row) { return !isBlankRow(row); });
    int firstRowNumber = 1;
    if (first != grid.cend() && !isHeader(*first)) {
        grid.prepend(pointTableHeader());
        // The added header takes the grid's first row, so numbering starts at 0 and the first
        // pasted row is still row 1. When the text brings its own header, that header is row 1.
        firstRowNumber = 0;
    }
    const PointTableImport import = importPointTable(grid, &table, firstRowNumber, ImportedRows::Pasted);
    result.records = import.records;
    result.problems = import.problems;
    return result;
}

bool readColumn(const QString& text, QStringList* values)
{
    TextGrid grid;
    if (!readTabSeparated(text, &grid, nullptr))
        return false;
    // Blank lines at the end are what a sheet program leaves behind the last cell.
    while (!grid.isEmpty() && isBlankRow(grid.last()))
        grid.removeLast();
    if (grid.isEmpty())
        return false;
    QStringList column;
    for (const QStringList& row : grid) {
        if (row.size() > 1)
            return false;
        // A line without cells counts as an empty value.
        column << row.value(0);
    }
    // values is assigned only past this last check, so after a false return the caller's list is
    // as it was.
    if (isHeader(grid.first()))
        return false;
    *values = column;
    return true;
}

} // namespace VariableClipboard
