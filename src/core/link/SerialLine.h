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

    // The port opened with a project's line, decoded from its serialCode as a download sends it: the window
    // and dtuconf-cli set up the serial connection with this one call.
    static SerialLine forProject(const QString& portName, const CommSettings& projectSettings);

    // The letter the port is opened with. It follows the place of the setting in the parity box, not its
    // name: EVEN (the second item) opens with odd parity ("O"), ODD with even parity ("E").
    static QString parityLetter(Parity parity);

    // "port,baud,parity,bits,stop", e.g. "COM3,9600,N,8,1".
    QString parameterText() const;
};
