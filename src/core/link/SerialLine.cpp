// SPDX-License-Identifier: MIT
#include "SerialLine.h"

// Builds the settings a serial port is opened with and renders them as text. The factories differ
// in parityByName: forProject leaves it false, so openedParityLetter() goes through the crossed
// table of parityLetter(), while forPlc sets it and the name decides. Even parity therefore shows
// as "O" in a project's parameterText() and as "E" in a PLC's.
SerialLine SerialLine::forProject(const QString& portName, const CommSettings& projectSettings)
{
    return SerialLine{portName, LineSettings::fromSerialCode(projectSettings.serialCode)};
}

SerialLine SerialLine::forPlc(const QString& portName, const LineSettings& settings)
{
    return SerialLine{portName, settings, true};
}

QString SerialLine::openedParityLetter() const
{
    if (!parityByName)
        return parityLetter(settings.parity);
    return settings.parity == Parity::Even  ? QStringLiteral("E")
           : settings.parity == Parity::Odd ? QStringLiteral("O")
                                            : QStringLiteral("N");
}

QString SerialLine::parityLetter(Parity parity)
{
    switch (parity) {
    case Parity::Even:
        return QStringLiteral("O");
    case Parity::Odd:
        return QStringLiteral("E");
    case Parity::None:
        break;
    }
    return QStringLiteral("N");
}

QString SerialLine::parameterText() const
{
    // One arg() call with all the values replaces the markers in a single pass, so a "%2" inside a
    // port name stays as it is.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(portName, QString::number(settings.baud), openedParityLetter(), QString::number(settings.dataBits),
             QString::number(settings.stopBits));
}
