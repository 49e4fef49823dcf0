// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// One row of the port selector: the name used to open the port and the text shown for it.
struct PortEntry
{
    QString portName;
    QString displayText;
};

// At most this many ports are listed (the selector has 30 rows).
constexpr int MaxListedPorts = 30;

// Orders by the number after a leading "COM" (any case), ascending; names without one come after,
// in name order. Keeps at most MaxListedPorts entries.
QList<PortEntry> sortPortEntries(QList<PortEntry> entries);

// The serial ports present now, sorted. A port without a description shows its name, so that no row
// is blank.
QList<PortEntry> listSerialPorts();
