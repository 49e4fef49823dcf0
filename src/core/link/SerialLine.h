// SPDX-License-Identifier: MIT
#pragma once

#include "project/CommSettings.h"
#include "project/LineSettings.h"

#include <QString>

// A port name and the line settings it is opened with.
struct SerialLine
{
    QString portName;
    LineSettings settings; // 9600 8 NONE 1 unless a project says otherwise
    // How the parity box's item reaches the port: by its place for the unit's own connection (below), by its
    // name for a PLC's line, whose parity the user reads off the PLC (EVEN is even parity).
    bool parityByName = false;

    // The port opened with a project's line, decoded from its serialCode as a download sends it: the window
    // and dtuconf-cli set up the serial connection with this one call.
    static SerialLine forProject(const QString& portName, const CommSettings& projectSettings);

    // A PLC's line: the port opened as the settings are named.
    static SerialLine forPlc(const QString& portName, const LineSettings& settings);

    // The letter the unit's connection is opened with. It follows the place of the setting in the parity box, not its
    // name: EVEN (the second item) opens with odd parity ("O"), ODD with even parity ("E").
    static QString parityLetter(Parity parity);

    // The letter this line opens the port with.
    QString openedParityLetter() const;

    // "port,baud,parity,bits,stop", e.g. "COM3,9600,N,8,1".
    QString parameterText() const;
};
