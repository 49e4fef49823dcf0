// SPDX-License-Identifier: MIT
#pragma once

#include "PointTableColumns.h"

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// One field of a variable changed as a spreadsheet cell: the text is read with the point table's spellings
// and the New dialog's rules (ranges, byte limits, the register-type and data-type rules), and the fields that
// depend on it follow as they do in the dialog. Only fields the dialog offers for the record can be changed:
// a bit variable has no data type choice and no decimals, the period goes with storage, the scaling texts
// with scaling.
namespace VariableCells {

// Whether the dialog offers column's field for record (columns of the list only).
bool isEditable(const VariableRecord& record, PointColumn column);
// The text an editor starts from: the point table's spelling, the period without its unit.
QString editText(const VariableRecord& record, PointColumn column);
// The fixed choices of a column in the point table's spelling (empty for a free text), in code order.
QStringList choices(PointColumn column);

struct Change
{
    VariableRecord record;
    QString reason; // why the rules refuse the text; empty when accepted

    bool accepted() const { return reason.isEmpty(); }
};
// The variable at row with column set to text. Besides the field's own rules the 变量名称 and the 对接名称
// must not repeat another row's. Bits and bytes the change does not touch stay as they were.
Change change(const VariableTable& table, int row, PointColumn column, const QString& text);

struct Changes
{
    QList<int> rows;               // the rows changed
    QList<VariableRecord> records; // records[i] for rows[i]; only meaningful when accepted
    QStringList problems;          // "第R行 第C列（列名）：原因", R the list's row, C the list's column

    bool accepted() const { return problems.isEmpty(); }
};
// The same column of several rows set at once, all or nothing: texts[i] goes to rows[i]. The names are
// checked against the table as it will be after the change, so that rows may trade names.
Changes changeAll(const VariableTable& table, const QList<int>& rows, PointColumn column, const QStringList& texts);

} // namespace VariableCells
