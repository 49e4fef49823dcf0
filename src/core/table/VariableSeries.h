// SPDX-License-Identifier: MIT
#pragma once

#include "PointTableColumns.h"
#include "VariableCells.h"

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QStringList>

// Columns filled down from their first row, and copies of rows with names of their own: names and bind names
// that end in a number count on (T1, T2, T3…; T08, T09, T10), addresses step by registers.
namespace VariableSeries {

// How many registers a variable of dataType takes: two for the 32-bit types and float, else one.
int registerWidth(int dataType);

// rows (ascending, at least two) filled in column from the first: an address steps by step registers, or when
// step is 0 by the register width of the row before; a name or bind name counts on by step (0: by one); any
// other field is copied. Rows that do not have the field (a bit variable's decimals) are left as they are.
// All or nothing, with the reasons of VariableCells::changeAll.
VariableCells::Changes fill(const VariableTable& table, const QList<int>& rows, PointColumn column, int step);

struct Copies
{
    QList<VariableRecord> records;
    QStringList problems;

    bool accepted() const { return problems.isEmpty(); }
};
// A copy of each row in order, with a 变量名称 and a 对接名称 no row of table has: the name's number counted on
// (a name without one gets "1", "2"…). An empty bind name stays empty.
Copies copies(const VariableTable& table, const QList<int>& rows);

} // namespace VariableSeries
