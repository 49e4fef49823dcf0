// SPDX-License-Identifier: MIT
#include "LineCommands.h"

QByteArray buildSerialLineCommand(const LineCommandValues& values)
{
    const LineSettings& line = values.line;
    QByteArray c = "AT+UARTCFG@";
    c += QByteArray::number(line.baud) + ',' + QByteArray::number(line.dataBits) + ',' +
         QByteArray::number(int(line.parity)) + ',';
    // 1024 and 0 go out as fixed fields whatever the settings hold: reply wait 100 and interval
    // 200 end the command in "100,1024,0,200".
    c += QByteArray::number(line.stopBits) + ',' + QByteArray::number(values.replyWait) + ",1024,0,";
    c += QByteArray::number(values.commandInterval) + "\r\n";
    return c;
}

QByteArray buildUploadPeriodCommand(const LineCommandValues& values)
{
    // No range check here: fromSettings has already held the period within 8..3000.
    return "AT+HEARTIME@" + QByteArray::number(values.uploadPeriod) + "\r\n";
}
