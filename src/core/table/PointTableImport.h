// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QStringList>

// A point table read into records, all or nothing: every row is checked with the New dialog's rules, the
// 变量名称 and the 对接名称 must not repeat within the table nor (when appending) the variables already there,
// and the variables may not exceed 128 in all. Rows whose cells are all empty are passed over. The first
// non-empty row is the header; its columns may stand in any order, and an unknown one is refused by name.
struct PointTableImport
{
    QList<VariableRecord> records; // in row order; only meaningful when accepted
    QStringList problems; // "第R行 第C列（列名）：原因", at most 50 lines and how many more there were

    bool accepted() const { return problems.isEmpty(); }
};

// Where the rows come from, as the refusals name them: a point table (a file), or rows pasted into the list.
enum class ImportedRows { Table, Pasted };

// `appendTo`: the table the rows will follow, or nullptr when they replace its variables. `firstRowNumber` is
// the number the faults give the grid's first row (0 when the caller put a header of its own above the rows).
PointTableImport importPointTable(const TextGrid& grid, const VariableTable* appendTo, int firstRowNumber = 1,
                                  ImportedRows origin = ImportedRows::Table);

// Replaces the variables with `records`, or appends them; `records` must come from an accepted import made
// with the same choice against the same table.
void applyPointTable(VariableTable& table, const QList<VariableRecord>& records, bool append);
