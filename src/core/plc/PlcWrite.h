// SPDX-License-Identifier: MIT
#pragma once

#include "modbus/ModbusRequest.h"
#include "project/VariableRecord.h"

#include <QString>

// A value written to the PLC as the cloud would write it: the reported value (decimals applied, not scaled),
// turned into registers or a bit by the rules the value is read with. Only 读写 variables of 0X (function 5)
// and 4X (6 for a 16-bit register, 16 for the two registers of a 32-bit value) can be written.
namespace PlcWrite {

// Why the variable cannot be written at all (read-only, an input type, an unknown type); empty when it can.
QString refusal(const VariableRecord& record);
// The request that writes `text`; false with the reason when the variable cannot be written or the value does
// not fit its data type and decimals.
bool request(const VariableRecord& record, const QString& text, ModbusRequest* out, QString* refusal);

} // namespace PlcWrite
