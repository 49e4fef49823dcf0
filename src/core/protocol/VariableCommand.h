// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"

#include <QByteArray>

// The command that defines one variable on the unit:
//   bit registers (0X, 1X):  "AT+SET0X@station,1,address,1,0,bindName\r\n" (function code 2 for 1X);
//   words (3X, 4X):          "AT+SET4X@station,3,address,1,dataType-1,bindName,wordOrder,decimals\r\n"
//                            (function code 4 for 3X).
// The function codes are the Modbus read codes of the register types. Empty for a regType of 4..7,
// which no register type has.
QByteArray buildVariableCommand(const VariableRecord& record);

// Whether buildVariableCommand has a command for this register type.
bool isKnownRegType(int regType);
