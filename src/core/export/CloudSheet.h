// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The cloud platform's variable list as plain texts: a header row, then one row per used slot in slot order,
// then (when the "系统参数" box is ticked) the unit's nine fixed system variables with IDs continuing after
// the variables. Every row has exactly ColumnCount texts; an empty text is an empty cell.
struct CloudSheet
{
    static constexpr int ColumnCount = 15;
    static constexpr int SystemRowCount = 9;

    QStringList header;
    QList<QStringList> rows; // below the header, in sheet order

    static CloudSheet build(const VariableTable& table, bool systemVariables);
};

// The 15 header texts, column 1 first.
const QStringList& cloudSheetHeader();

// The row of one variable; id is its slot index.
QStringList cloudVariableRow(int id, const VariableRecord& record);

// System variable i (0..8) with the given ID.
QStringList cloudSystemRow(int i, int id);

// Column 4: decimals decide first (any decimals make a floating-point value), then the data type.
QString cloudDataType(const VariableRecord& record);
