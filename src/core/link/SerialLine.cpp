// SPDX-License-Identifier: MIT
#include "SerialLine.h"

SerialLine SerialLine::forProject(const QString& portName, const CommSettings& projectSettings)
{
    return SerialLine{portName, LineSettings::fromSerialCode(projectSettings.serialCode)};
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
    // Reached for None, and for any value outside the three cases.
    return QStringLiteral("N");
}

QString SerialLine::parameterText() const
{
    // The multi-argument arg() fills all places in one pass, so a "%2" within a port name stays as
    // it is. Parity::Even at 9600 8 1 reads "COM3,9600,O,8,1".
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(portName, QString::number(settings.baud), parityLetter(settings.parity),
             QString::number(settings.dataBits), QString::number(settings.stopBits));
}
