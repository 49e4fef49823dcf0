// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QStringList>

// A point table as written out: the header row, then one row per used slot in slot order. The first 18
// cells of a row are the list's texts (fillVariableRow); the kept columns hold the value of a field the list
// does not show while its switch is off, and are empty while it is on.
TextGrid pointTableGrid(const VariableTable& table);

// The cells of one variable, in PointColumn order.
QStringList pointTableRow(const VariableRecord& record);
