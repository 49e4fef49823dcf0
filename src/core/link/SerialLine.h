#pragma once

#include <QString>

// A port name and its line settings as the settings page shows them.
struct SerialLine
{
    QString portName;
    QString baudText = QStringLiteral("9600");
    int parityIndex = 0; // item index of the parity box: 0 "NONE", 1 "EVEN", 2 "ODD"
    QString bitsText = QStringLiteral("8");
    QString stopText = QStringLiteral("1");

    // The letter the port is opened with. It follows the item index, not the caption:
    // index 1 opens with odd parity ("O"), index 2 with even parity ("E").
    static QString parityLetter(int parityIndex);

    // "port,baud,parity,bits,stop", e.g. "COM3,9600,N,8,1".
    QString parameterText() const;
};
