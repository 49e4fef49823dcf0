// SPDX-License-Identifier: MIT
#pragma once

#include "project/LineSettings.h"

#include <QList>
#include <QString>

// A PLC's line as text, "9600,8,N,1" (baud, data bits, parity N/E/O, stop bits): what `plc read --line` accepts
// and what the check and the detection print.
namespace PlcLine {

QString text(const LineSettings& line);
// Also accepts the parity as NONE/EVEN/ODD; false with the reason.
bool parse(const QString& text, LineSettings* line, QString* error);
// The settings the detection tries: the unit's baud rates with each parity and stop bits, 8 data bits (an RTU
// frame's bytes need all eight), 9600 N 1 first.
QList<LineSettings> detectionLines();

} // namespace PlcLine
