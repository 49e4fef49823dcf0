// SPDX-License-Identifier: MIT
#pragma once

#include "modbus/ModbusRequest.h"
#include "project/VariableTable.h"

#include <QList>
#include <QString>

// One request of a pass and the variables (slots) it serves.
struct PlcRead
{
    ModbusRequest request;
    QList<int> variables; // the slots
};

namespace PlcReadPlan {

// One request per variable, in slot order, as the unit polls.
QList<PlcRead> oneByOne(const VariableTable& table);
// Contiguous or overlapping registers of one station and function in one request, within 125 registers or
// 2,000 bits: the fewest requests for the table's runs, ordered by station, function and address.
QList<PlcRead> blocks(const VariableTable& table);
// The read of one variable alone.
PlcRead single(const VariableTable& table, int slot);
// The variables a pass cannot read (a register type without a read function, only in a damaged file): the
// refusal names the first, or empty when every variable can be read.
QString unreadable(const VariableTable& table);

} // namespace PlcReadPlan
