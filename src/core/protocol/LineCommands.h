#pragma once

#include "LineCommandValues.h"

#include <QByteArray>

// The commands built from what the settings page shows: the serial line towards the PLC with its two
// timings, and the upload period.

// "AT+UARTCFG@baud,bits,parityIndex,stop,replyWait,1024,0,commandInterval\r\n"; the timings as plain digits.
QByteArray buildSerialLineCommand(const LineCommandValues& page);

// "AT+HEARTIME@" with the upload-period box's text, then "\r\n".
QByteArray buildUploadPeriodCommand(const LineCommandValues& page);
