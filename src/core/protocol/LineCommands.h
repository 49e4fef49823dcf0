// SPDX-License-Identifier: MIT
#pragma once

#include "LineCommandValues.h"

#include <QByteArray>

// The commands of the unit's serial line towards the PLC with its two timings, and of the upload period.

// "AT+UARTCFG@baud,bits,parityIndex,stop,replyWait,1024,0,commandInterval\r\n", all in plain digits; the
// parity goes as its place in the table ("NONE" 0, "EVEN" 1, "ODD" 2), not as its name.
QByteArray buildSerialLineCommand(const LineCommandValues& values);

// "AT+HEARTIME@" with the upload period, then "\r\n".
QByteArray buildUploadPeriodCommand(const LineCommandValues& values);
