#include "SerialLine.h"

QString SerialLine::parityLetter(int parityIndex)
{
    switch (parityIndex) {
    case 1:
        return QStringLiteral("O");
    case 2:
        return QStringLiteral("E");
    default:
        return QStringLiteral("N");
    }
}

QString SerialLine::parameterText() const
{
    return QStringLiteral("%1,%2,%3,%4,%5").arg(portName, baudText, parityLetter(parityIndex), bitsText, stopText);
}
