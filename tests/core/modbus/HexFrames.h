// SPDX-License-Identifier: MIT
#pragma once

#include "modbus/ModbusReply.h"

#include <QByteArray>
#include <QMetaType>

// Frames written as the specifications print them: "11 03 00 6B 00 03 76 87".
inline QByteArray hexFrame(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

Q_DECLARE_METATYPE(ReplyFault)
