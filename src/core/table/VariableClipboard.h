// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The variable list on the clipboard as spreadsheet programs exchange tables: tab-separated text in the point
// table's columns and spellings, so that rows copied here paste into a sheet as a table, and rows copied from
// a sheet paste here with the point-table import's rules and reasons.
namespace VariableClipboard {

// Whole rows: the point table's header, then each row in its columns (also the kept ones), in the order given.
QString copyRows(const VariableTable& table, const QList<int>& rows);
// A block of cells: for each row, the list's texts of columns (list column indexes), no header.
QString copyCells(const VariableTable& table, const QList<int>& rows, const QList<int>& columns);

struct Rows
{
    QList<VariableRecord> records; // in row order; only meaningful when accepted
    QStringList problems;          // "第R行 第C列（列名）：原因", R and C counted in the pasted text

    bool accepted() const { return problems.isEmpty(); }
};
// Rows pasted from a sheet to go into table: the first row may be the point table's header (Chinese, English
// or the JSON form's names, columns in any order); without it the cells stand in the point table's column
// order. All or nothing: every row is checked, the names must not repeat each other nor the table's, and the
// table must have room for them all.
Rows readRows(const QString& text, const VariableTable& table);

// The values of a text that holds one column (one cell per line, blank lines between kept as empty values
// only inside the column); false when it holds more than one column, a header, or cannot be read.
bool readColumn(const QString& text, QStringList* values);

} // namespace VariableClipboard
