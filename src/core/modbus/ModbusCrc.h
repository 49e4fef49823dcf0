// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// CRC-16/MODBUS (polynomial 0xA001 reflected, initial 0xFFFF), the check of every RTU frame.
namespace ModbusCrc {

quint16 of(QByteArrayView bytes);
// The bytes followed by their CRC, low byte first as the line carries it.
QByteArray appended(const QByteArray& bytes);
// Whether the frame's last two bytes are the CRC of the bytes before them.
bool matches(QByteArrayView frame);

} // namespace ModbusCrc
