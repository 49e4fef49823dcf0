// SPDX-License-Identifier: MIT
#include "ModbusCrc.h"

namespace ModbusCrc {

quint16 of(QByteArrayView bytes)
{
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        // The byte enters at the low end and the loop shifts right, so its bit 0 is worked in
        // first.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray appended(const QByteArray& bytes)
{
    const quint16 crc = of(bytes);
    QByteArray frame = bytes;
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

bool matches(QByteArrayView frame)
{
    // At least one byte must precede the two CRC bytes; this also keeps the sizes and indexes
    // below from going negative.
    if (frame.size() < 3)
        return false;
    const quint16 crc = of(frame.first(frame.size() - 2));
    return quint8(frame.at(frame.size() - 2)) == (crc & 0xFF) && quint8(frame.at(frame.size() - 1)) == (crc >> 8);
}

} // namespace ModbusCrc
